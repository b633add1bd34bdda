// The web app's service worker, one per build (web/stamp.mjs fills in the
// version and the files): it keeps this build's files in a cache of its
// own, so that after one visit the game starts and plays with the network
// off. The page is asked of the network first (a new build shows at once,
// and its worker replaces this one: its cache is filled before it takes
// over, and the older caches go); the game's files carry the build in
// their names (?v=), so one page never mixes two builds. What the game does
// in the page is the page's business.
const VERSION = '@VERSION@';
const CACHE = 'tessaline-' + VERSION;
const FILES = @FILES@;
// Asked of the network first, kept for offline starts.
const LATEST = ['manifest.webmanifest', 'game_config.json'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page of this very build, or no install: a newer build deployed
    // meanwhile brings its own worker.
    const page = await fetch('./', { cache: 'no-store' });
    if (!page.ok || !(await page.clone().text()).includes(VERSION)) throw new Error('the page is not of build ' + VERSION);
    await cache.put('./', page);
    await cache.addAll(FILES);
    const config = await fetch('game_config.json', { cache: 'no-store' }).catch(() => null);
    if (config && config.ok) await cache.put('game_config.json', config);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('tessaline-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function networkFirst(request, key) {
  const cache = await caches.open(CACHE);
  try {
    const response = await (request.mode === 'navigate' ? fetch(request) : fetch(request, { cache: 'no-store' }));
    if (response.ok && key !== './') await cache.put(key, response.clone());
    return response;
  } catch (e) {
    const kept = await cache.match(key);
    if (kept) return kept;
    throw e;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' || name === '' || name === 'index.html') {
    event.respondWith(networkFirst(request, './'));
  } else if (url.searchParams.has('v')) {
    // A file of some build, by its exact name: from whichever cache has it.
    event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
  } else if (LATEST.includes(name)) {
    event.respondWith(networkFirst(request, name));
  }
});
