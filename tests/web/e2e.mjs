// End-to-end test of the browser build in headless Chromium with touch
// emulation: load the page with deploy-time values served beside it, reach
// the main menu, tap into world 1, draw level 1 with touch drags, see the
// completion popup, reload and find level 2 open; reload at 0, 10, 50 and
// 100 ms after a win and find it kept; run the search on a hard 16 x 15
// board; open a second tab, which defers to the first until it takes over.
// Also measures the download, the time to the first frame and the frame cost
// on a 12 x 12 board while dragging, and takes screenshots.
//   node tests/web/e2e.mjs BUILD_DIR [SHOTS_DIR]
// Exits 0 when every step holds; prints one JSON line of figures.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

const buildDir = process.argv[2] || 'build-web';
const shots = process.argv[3] || '';
const chromium = process.env.TESSALINE_CHROMIUM || findOnPath(['chromium', 'chromium-browser', 'google-chrome']);
const figures = {};

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(':'))
    for (const n of names) if (fs.existsSync(path.join(dir, n))) return path.join(dir, n);
  throw new Error('no chromium on PATH (set TESSALINE_CHROMIUM)');
}

function fail(message) {
  console.error('web e2e: FAILED: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await serve(buildDir, 0);
const collector = await startCollector();
// What whoever ships the game puts beside index.html: the fallback threshold,
// a link address and the event addresses, on another origin (another port).
const supportEmail = 'help@tessaline.invalid';
const collectorBase = `http://127.0.0.1:${collector.port}`;
server.extra['/game_config.json'] = JSON.stringify({
  remote: { defKochavaTime: 17 }, links: { SupportEmail: supportEmail },
  analytics: { endpoint: collectorBase + '/events' }, attribution: { endpoint: collectorBase + '/attribution' },
});

// A loopback event collector that allows the page's origin by CORS. It
// refuses its first request (the page must try again later), then accepts,
// or, while `hold` is set, keeps requests waiting without a reply. Each
// request is kept with its events and whether it was accepted.
function startCollector() {
  const c = { requests: [], refuseNext: 1, hold: false, held: [], pageClosedAt: Infinity };
  const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Methods': 'POST',
    'Access-Control-Allow-Headers': 'Content-Type', 'Access-Control-Max-Age': '600' };
  c.server = http.createServer((req, res) => {
    if (req.method === 'OPTIONS') { res.writeHead(204, cors).end(); return; }
    const chunks = [];
    req.on('data', (b) => chunks.push(b));
    req.on('end', () => {
      let events = [];
      try { events = JSON.parse(Buffer.concat(chunks).toString()).events || []; } catch { /* kept as none */ }
      const r = { path: req.url, events, type: req.headers['content-type'], accepted: false, at: Date.now() };
      c.requests.push(r);
      if (c.refuseNext > 0) { c.refuseNext--; res.writeHead(503, cors).end(); return; }
      if (c.hold) { c.held.push(res); return; }
      r.accepted = true;
      res.writeHead(200, cors).end('{}');
    });
  });
  c.accepted = () => c.requests.filter((r) => r.accepted).flatMap((r) => r.events);
  c.close = () => { for (const res of c.held) res.destroy(); c.server.close(); };
  return new Promise((resolve) => c.server.listen(0, '127.0.0.1', () => { c.port = c.server.address().port; resolve(c); }));
}
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync('/tmp/tessaline-web-profile-');
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromium, args, userDataDir: profile, protocolTimeout: 60000 });

// The page the test drives now, and what it asks of it.
let page;
const dump = async () => JSON.parse(await page.evaluate('UTF8ToString(Module._tessaline_dump())'));
const command = (line) => page.evaluate((l) => UTF8ToString(Module.ccall('tessaline_command', 'number', ['string'], [l])), line);
// Page position (CSS pixels) of a point word: "object NAME", "cell K".
const where = async (words) => {
  const fraction = JSON.parse(await page.evaluate((w) => UTF8ToString(Module.ccall('tessaline_point', 'number', ['string'], [w])), words));
  if (!fraction) return null;
  const rect = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return { x: rect[0] + fraction[0] * rect[2], y: rect[1] + fraction[1] * rect[3] };
};
const waitFor = async (what, test, timeoutMs = 20000) => {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await dump();
    if (test(d)) return d;
    if (Date.now() > end) fail(`timed out waiting for ${what} (screen ${d.screen})`);
    await sleep(100);
  }
};
const tapObject = async (name) => {
  const p = await where('object ' + name);
  if (!p) fail(`no object ${name} on ${(await dump()).screen}`);
  await page.touchscreen.tap(p.x, p.y);
};
const openPage = async () => {
  const started = Date.now();
  await page.goto(base);
  await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  return { wall: Date.now() - started, page: await page.evaluate('Module.firstFrameAt') };
};
// A covering path of the board by depth-first search (tiny boards only).
const coveringPath = (b) => {
  const open = new Set();
  for (let i = 0; i < b.rows * b.columns; i++) if (!b.blocked.includes(i)) open.add(i);
  const path = [b.start];
  const seen = new Set(path);
  const step = () => {
    if (path.length === open.size) return true;
    const at = path[path.length - 1], r = Math.floor(at / b.columns), c = at % b.columns;
    for (const [dr, dc] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
      const rr = r + dr, cc = c + dc, n = rr * b.columns + cc;
      if (rr < 0 || cc < 0 || rr >= b.rows || cc >= b.columns || !open.has(n) || seen.has(n)) continue;
      path.push(n); seen.add(n);
      if (step()) return true;
      path.pop(); seen.delete(n);
    }
    return false;
  };
  return step() ? path : null;
};
// A legal walk from the start: straight on while it can, else any free neighbour.
const greedyWalk = (b, steps) => {
  const walk = [b.start], seen = new Set(walk);
  let dir = 0;
  const dirs = [[0, 1], [1, 0], [0, -1], [-1, 0]];
  while (walk.length < steps) {
    const at = walk[walk.length - 1], r = Math.floor(at / b.columns), c = at % b.columns;
    let moved = false;
    for (let k = 0; k < 4 && !moved; k++) {
      const [dr, dc] = dirs[(dir + k) % 4], rr = r + dr, cc = c + dc, n = rr * b.columns + cc;
      if (rr < 0 || cc < 0 || rr >= b.rows || cc >= b.columns || b.blocked.includes(n) || seen.has(n)) continue;
      walk.push(n); seen.add(n); dir = (dir + k) % 4; moved = true;
    }
    if (!moved) break;
  }
  return walk;
};
const drag = async (cells, screenshotAt = -1, shotName = '') => {
  let p = await where('cell ' + cells[0]);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(50);
  for (let i = 1; i < cells.length; i++) {
    const q = await where('cell ' + cells[i]);
    // Two moves a cell, a frame or more apart, as a finger slides.
    await page.touchscreen.touchMove((p.x + q.x) / 2, (p.y + q.y) / 2);
    await sleep(20);
    await page.touchscreen.touchMove(q.x, q.y);
    await sleep(40);
    p = q;
    if (i === screenshotAt && shots) await page.screenshot({ path: path.join(shots, shotName) });
  }
  await page.touchscreen.touchEnd();
};

try {
  page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // The game's own error lines ("error: ...") on its way through a normal session.
  const gameErrors = [];
  let watchGameErrors = true;
  page.on('console', (m) => { if (watchGameErrors && /^error: /.test(m.text())) gameErrors.push(m.text()); });
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

  // 1. The page loads and reaches the main menu, with the values of the
  //    game_config.json beside it: the fallback threshold and the support
  //    address (Feedback; Rate would change what the back key does later).
  figures.firstFrame = await openPage();
  let d0;
  d0 = await waitFor('the main menu', (d) => d.screen === 'MainMenu');
  // The analytics start's check (a worker thread on the desktop) completes here too.
  if (!d0.analytics?.last?.login) fail('no analytics login event in the page');
  await sleep(2500);  // the menu's buttons pop in
  if (shots) await page.screenshot({ path: path.join(shots, 'web-main-menu-390x844.png') });
  d0 = await waitFor('the threshold of the page\'s game_config.json', (d) => d.attribution?.kochavaTime === 17, 5000);
  await page.evaluate(() => { window.openedLinks = []; window.open = (url) => { window.openedLinks.push(String(url)); return null; }; });
  await tapObject('Feedback');
  await page.waitForFunction(() => window.openedLinks.length > 0, { timeout: 5000 })
    .catch(() => fail('the Feedback button opens nothing with the address of the page\'s game_config.json'));
  const opened = await page.evaluate(() => window.openedLinks);
  if (opened[0] !== 'mailto:' + supportEmail) fail(`the Feedback button opens ${opened[0]}`);
  figures.deployConfig = { kochavaTime: d0.attribution.kochavaTime, feedbackOpens: opened[0] };

  // 2. Into world 1 by touch (a new player is asked whether to learn first).
  await tapObject('DotJourney');
  let d = await waitFor('the journey or the first-time question',
    (d) => d.screen === 'WorldSelect' || d.objects.some((o) => o.name === 'FirstTimeNo(Clone)'));
  if (d.screen !== 'WorldSelect') {
    await sleep(600);  // the question's buttons arrive in stages
    await tapObject('FirstTimeNo(Clone)');
    await waitFor('the world selection', (d) => d.screen === 'WorldSelect');
  }
  await sleep(800);
  await tapObject('World 0');  // the tile titled "World 1"
  await waitFor('the level grid of world 1', (d) => d.screen === 'World');
  await sleep(800);
  await tapObject('Level 0');
  d = await waitFor('the first board with its start piece', (d) => d.screen === 'GamePlay' && d.board && d.board.path.length === 1);

  // 3. Level 1 drawn with touch drags.
  const cells = coveringPath(d.board);
  if (!cells) fail('level 1 has no covering path');
  await drag(cells, Math.floor(cells.length / 2), 'web-level1-mid-drag-390x844.png');
  d = await waitFor('the completion popup', (d) => d.objects.some((o) => o.name === 'LevelCompletedPopup(Clone)'));
  if (!d.board.playerWonGame) fail('the board is not won');
  const saved = d.prefs;

  // 4. A reload finds the progress: level 2 of world 1 is open.
  await page.reload();
  await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  d = await waitFor('the main menu after the reload', (d) => d.screen === 'MainMenu');
  for (const [key, value] of Object.entries(saved))
    if (/^World\d+Level|Completed$/.test(key) && d.prefs[key] !== value) fail(`after the reload ${key} is ${d.prefs[key]}, was ${value}`);
  await sleep(2500);
  await tapObject('DotJourney');
  await waitFor('the world selection', (d) => d.screen === 'WorldSelect');
  await sleep(800);
  await tapObject('World 0');
  d = await waitFor('the level grid', (d) => d.screen === 'World' && d.selection);
  const level2 = d.selection.levels.find((l) => l.name === 'Level 1');
  if (!level2 || level2.locked) fail('level 2 of world 1 is not open after the reload');

  // 4b. Nothing lost on reload: the page reloads 0, 10, 50 and 100 ms after
  //     the frame that stored a won level (0: in that frame's own task), and
  //     the level is still won. Levels 2 to 5 of world 1, drawn by touch.
  figures.reloadAfterWin = {};
  for (const [level, delayMs] of [[1, 0], [2, 10], [3, 50], [4, 100]]) {
    if ((await command(`level 0 ${level}`)) !== 'ok' || (await command('screen GamePlay')) !== 'ok') fail(`cannot open level ${level + 1}`);
    d = await waitFor(`level ${level + 1}`, (d) => d.screen === 'GamePlay' && d.board && d.board.path.length === 1);
    const win = coveringPath(d.board);
    await page.evaluate((level, delayMs) => {
      const sync = Module.tessalineSync;
      Module.tessalineSync = function () {
        sync();
        if (JSON.parse(UTF8ToString(Module._tessaline_dump())).prefs.World1LevelCompleted !== level) return;
        Module.tessalineSync = sync;
        if (delayMs === 0) location.reload();
        else setTimeout(() => location.reload(), delayMs);
      };
    }, level, delayMs);
    const reloaded = page.waitForNavigation({ timeout: 30000 });
    await drag(win);
    await reloaded.catch(async () => { const x = await dump(); fail(`no reload after winning level ${level + 1}: ${x.screen} ${JSON.stringify(x.board)} ${x.prefs.World1LevelCompleted} ${x.objects.map((o) => o.name).join(',')}`); });
    await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
    d = await waitFor('the main menu after the reload', (d) => d.screen === 'MainMenu');
    figures.reloadAfterWin[`${delayMs}ms`] = d.prefs.World1LevelCompleted === level ? 'kept' : 'lost';
    if (d.prefs.World1LevelCompleted !== level)
      fail(`a reload ${delayMs} ms after winning level ${level + 1} finds World1LevelCompleted ${d.prefs.World1LevelCompleted}`);
  }

  // 4c. The search with its SAT completion check on a hard 16 x 15 board.
  const hardBoard = '16,15,150,87,89,104,137,148,167,188,201,204,212,215,230';
  const searchMs = await page.evaluate((board) => {
    const started = performance.now();
    Module.ccall('tessaline_command', 'number', ['string'], ['search ' + board]);
    return performance.now() - started;
  }, hardBoard);
  const searchLine = (await dump()).log.map((l) => l.text ?? l).find((t) => /^Search 16 x 15/.test(t));
  const searched = /covering path of (\d+) cells, (\d+) states, (\d+) SAT solves/.exec(searchLine || '');
  if (!searched || Number(searched[1]) !== 228 || Number(searched[3]) === 0) fail(`the hard board's search says "${searchLine}"`);
  figures.hardBoardSearch = { ms: Math.round(searchMs), states: Number(searched[2]), satSolves: Number(searched[3]) };

  // 4d. Events leave the page: the refused first batch came again and was
  //     accepted; every event has an id; once the page keeps none, a reload
  //     sends none of the accepted ones again.
  figures.events = await eventsDelivered();

  // 5. Figures at a phone's density (device pixel ratio 3), both ways: the
  //    board's first frames and the winning frames of a level (the sheet and
  //    its sprites painted for that size the first time), and a 12 x 12 board
  //    dragged. Frame costs are the page's own timer around each frame.
  const costs = async () => page.evaluate('Module.frameCosts.slice()');
  const restartCosts = () => page.evaluate('Module.frameCosts.length = 0');
  const summary = (costs) => {
    const sorted = [...costs].sort((a, b) => a - b);
    const round = (v) => Math.round(v * 10) / 10;
    return { frames: costs.length, median: round(sorted[Math.floor(sorted.length / 2)] ?? 0), max: round(sorted[sorted.length - 1] ?? 0) };
  };
  for (const [w, h] of [[390, 844], [844, 390]]) {
    await page.setViewport({ width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await sleep(1000);  // the screen shown is painted anew for the size first
    await restartCosts();
    if ((await command('level 0 9')) !== 'ok' || (await command('screen GamePlay')) !== 'ok') fail('cannot open level 10');
    d = await waitFor('level 10 at DPR 3', (d) => d.screen === 'GamePlay' && d.board && d.board.path.length === 1);
    await sleep(300);
    const boardFirst = summary(await costs());
    const win = coveringPath(d.board);
    await drag(win.slice(0, -1));
    await restartCosts();
    await drag(win.slice(-2));
    await waitFor('the completion popup at DPR 3', (d) => d.objects.some((o) => o.name === 'LevelCompletedPopup(Clone)'));
    await sleep(1000);  // the sheet opens
    if (shots) await page.screenshot({ path: path.join(shots, `web-level-completed-dpr3-${w}x${h}.png`) });
    const winning = summary(await costs());
    if ((await command('level 7 159')) !== 'ok' || (await command('screen GamePlay')) !== 'ok') fail('cannot open the 12 x 12 board');
    d = await waitFor('the 12 x 12 board', (d) => d.screen === 'GamePlay' && d.board && d.board.rows === 12 && d.board.path.length === 1);
    await restartCosts();
    const run = greedyWalk(d.board, 40);
    await drag(run, Math.floor(run.length / 2), `web-board12-mid-drag-${w}x${h}.png`);
    figures[`frameMs${w}x${h}dpr3`] = { boardFirstFrames: boardFirst, winningFrames: winning, board12Drag: summary(await costs()) };
  }
  if (gameErrors.length) fail('the game logged errors: ' + gameErrors.join(' | '));
  watchGameErrors = false;  // the corrupt store below is reported on purpose

  // 6. A corrupt stored state is reported and replaced only when the player
  //    agrees: first declined (the page says why, the file stays), then accepted.
  await page.evaluate(() => new Promise((resolve) => {
    const bytes = new Uint8Array(4096);
    for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 7919 + 13) & 255;
    FS.writeFile('/persist/tessaline/prefs.sqlite', bytes);
    FS.syncfs(false, resolve);
  }));
  let answer = false, asked = 0;
  page.on('dialog', async (dialog) => { asked++; answer ? await dialog.accept() : await dialog.dismiss(); });
  await page.reload();
  await page.waitForFunction(() => document.getElementById('loader').className === 'failed', { timeout: 30000 });
  const shown = await page.evaluate(() => document.getElementById('status').textContent);
  if (asked !== 1 || !/settings store/.test(shown)) fail(`declined: asked ${asked} time(s), page says "${shown}"`);
  const kept = await page.evaluate(() => FS.readFile('/persist/tessaline/prefs.sqlite').length);
  if (kept !== 4096) fail('the declined store was changed');
  answer = true;
  await page.reload();
  await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  d = await waitFor('the main menu on a fresh store', (d) => d.screen === 'MainMenu');
  const files = await page.evaluate(() => FS.readdir('/persist/tessaline'));
  if (asked !== 2 || !files.some((f) => f.startsWith('prefs.sqlite.damaged-')))
    fail(`accepted: asked ${asked} time(s), files ${files.join(', ')}`);
  figures.corruptStore = { declinedMessage: shown, keptAside: files.filter((f) => f.includes('damaged')) };

  if (errors.length) fail('page errors: ' + errors.join(' | '));

  // 6b. One writer: a second tab of the game does not open the store; it
  //     says so and offers to play there, which stops the first tab.
  figures.secondTab = await secondTab(page);

  // 7. What the page shows when the game cannot run or cannot keep progress.
  figures.readableFailures = await readableFailures();

  // 8. An app on the home screen: installable, started with the network
  //    off, and replaced whole by a new build.
  figures.webApp = await webApp();
} finally {
  await browser.close();
  server.close();
  collector.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// What the collector got from the main page so far, checked; then a reload
// that must bring nothing accepted again, and a page that is closed while
// its delivery waits on a reply, whose other events go out in a beacon.
async function eventsDelivered() {
  const kept = () => page.evaluate(() => Module._tessaline_events_kept());
  const settled = async (what) => {
    await page.waitForFunction(() => Module._tessaline_events_kept() === 0, { timeout: 30000, polling: 100 })
      .catch(async () => fail(`${what}: the page still keeps ${await kept()} events`));
  };
  await settled('the first sessions');
  const refused = collector.requests.find((r) => !r.accepted);
  const accepted = collector.accepted();
  const ids = new Set(accepted.map((e) => e.id));
  if (!refused || !refused.events.length || !refused.events.every((e) => ids.has(e.id)))
    fail('the events of the refused batch did not come again');
  if (refused.type !== 'application/json') fail(`the events came as ${refused.type}`);
  const names = new Set(accepted.map((e) => e.name));
  for (const name of ['login', 'LevelStart']) if (!names.has(name)) fail(`no ${name} event reached the collector`);
  const starts = new Set(accepted.filter((e) => e.name === 'LevelStart').map((e) => e.params.LevelNumber));
  for (const level of [0, 1, 2, 3, 4]) if (!starts.has(level)) fail(`no LevelStart of level ${level} reached the collector`);
  if (accepted.some((e) => !e.id)) fail('an event came without an id');

  const before = collector.requests.length;
  await page.reload();
  await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await page.waitForFunction(() => JSON.parse(UTF8ToString(Module._tessaline_dump())).screen === 'MainMenu', { timeout: 20000 });
  await settled('the session after a reload');
  const again = collector.requests.slice(before).flatMap((r) => r.events).filter((e) => ids.has(e.id));
  if (again.length) fail(`after a reload ${again.length} accepted events were sent again (${again[0].name})`);
  const figures = { requests: collector.requests.length, acceptedEvents: collector.accepted().length,
    refusedThenAccepted: refused.events.length, sentAgainAfterReload: again.length };

  // A tab closed while its batch in flight waits on the collector: the
  // events after it go in a beacon as the page goes, and are not sent again.
  const p = await browser.newPage();
  await p.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const pDump = async () => JSON.parse(await p.evaluate('UTF8ToString(Module._tessaline_dump())'));
  const pCommand = (line) => p.evaluate((l) => UTF8ToString(Module.ccall('tessaline_command', 'number', ['string'], [l])), line);
  await page.close();  // the main page's lock passes to this tab
  await p.goto(base);
  await p.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await p.waitForFunction(() => JSON.parse(UTF8ToString(Module._tessaline_dump())).screen === 'MainMenu', { timeout: 20000 });
  await p.waitForFunction(() => Module._tessaline_events_kept() === 0, { timeout: 30000, polling: 100 });
  collector.hold = true;
  const openLevel = async (level) => {
    if ((await pCommand(`level 0 ${level}`)) !== 'ok' || (await pCommand('screen GamePlay')) !== 'ok') fail(`cannot open level ${level + 1}`);
    for (let d = await pDump(); !(d.screen === 'GamePlay' && d.board && d.board.path.length === 1); d = await pDump()) await sleep(100);
  };
  const heldAt = collector.requests.length;
  await openLevel(5);
  for (let t = 0; collector.held.length === 0; t++) { if (t > 300) fail('the held batch never came'); await sleep(100); }
  await openLevel(6);
  await sleep(300);  // a few frames: the event is committed
  const afterHeld = collector.requests.length;
  collector.hold = false;  // the batch in flight stays held; nothing else is sent while it is
  await p.close({ runBeforeUnload: false });
  for (let t = 0; collector.requests.length === afterHeld; t++) { if (t > 100) fail('no last request came as the page went'); await sleep(100); }
  const beacon = collector.requests[afterHeld];
  for (const res of collector.held.splice(0)) res.destroy();  // the page that waited is gone
  if (!beacon.events.some((e) => e.name === 'LevelStart' && e.params.LevelNumber === 6))
    fail('the last request does not carry the event recorded after the batch in flight');
  const heldEvents = collector.requests.slice(heldAt, afterHeld).flatMap((r) => r.events);
  if (!heldEvents.some((e) => e.name === 'LevelStart' && e.params.LevelNumber === 5)) fail('the held batch is not level 6\'s start');
  if (heldEvents.some((e) => beacon.events.some((b) => b.id === e.id))) fail('the last request repeats the batch in flight');

  // The next start sends the batch whose reply never came, not the beacon's.
  page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const next = collector.requests.length;
  await page.goto(base);
  await page.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await settled('the start after the closed tab');
  const resent = collector.requests.slice(next).filter((r) => r.accepted).flatMap((r) => r.events);
  const beaconIds = new Set(beacon.events.map((e) => e.id));
  if (resent.some((e) => beaconIds.has(e.id))) fail('events of the last request were sent again');
  if (!heldEvents.every((e) => resent.some((r) => r.id === e.id))) fail('the batch whose reply never came was not sent again');
  figures.lastRequestAsThePageWent = { events: beacon.events.length, type: beacon.type, accepted: beacon.accepted,
    heldThenResent: heldEvents.length };
  return figures;
}

// The manifest and the service worker, as Chromium sees them; the game
// started and played with the server gone; then a new build served, which
// the page uses at once (every file of it by its new version) and whose
// worker replaces the cache of the old one.
async function webApp() {
  const found = {};
  const p = page;
  const cdp = await p.createCDPSession();
  const cached = () => p.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const entries = {};
    for (const n of names) entries[n] = (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname + new URL(r.url).search);
    return { names, entries, worker: reg.active && reg.active.scriptURL, version: TESSALINE_VERSION };
  });
  await p.waitForFunction(async () => (await navigator.serviceWorker.ready) && caches.keys().then((k) => k.length === 1), { timeout: 30000 })
    .catch(() => fail('no service worker with its cache after a visit'));
  let state = await cached();
  const cacheName = 'tessaline-' + state.version;
  const wanted = ['/', '/tessaline.js', '/tessaline.wasm', '/tessaline.data', '/icon-192.png', '/icon-512.png'];
  const entries = state.entries[cacheName] || [];
  for (const w of wanted)
    if (!entries.some((e) => e === w || e === `${w}?v=${state.version}`)) fail(`the cache ${state.names} lacks ${w}: ${entries.join(' ')}`);

  // Installable, with the manifest's fields and the game's own icons.
  const errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  if (errors.length) fail('Chromium finds the page not installable: ' + errors.map((e) => e.errorId).join(', '));
  const manifest = JSON.parse((await cdp.send('Page.getAppManifest')).data);
  const expect = { name: 'Tessaline', short_name: 'Tessaline', display: 'standalone', orientation: 'portrait',
    theme_color: '#ffffff', background_color: '#ffffff' };
  for (const [k, v] of Object.entries(expect)) if (manifest[k] !== v) fail(`the manifest's ${k} is ${manifest[k]}`);
  const iconSizes = [];
  for (const icon of manifest.icons) {
    const bytes = Buffer.from(await p.evaluate(async (src) => Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer())), icon.src));
    const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    if (bytes.toString('latin1', 1, 4) !== 'PNG' || size !== icon.sizes) fail(`the icon ${icon.src} is not a ${icon.sizes} PNG`);
    iconSizes.push(size);
  }
  if (iconSizes.join() !== '192x192,512x512') fail('the icons are ' + iconSizes.join());
  found.installable = true;
  found.icons = iconSizes;

  // With the server gone the game starts from the cache and a level is won.
  const port = server.address().port;
  const offline = async (what) => {
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    await p.reload();
    await p.waitForFunction('Module.firstFrameAt', { timeout: 30000 }).catch(() => fail(`${what}: the game does not start offline`));
    const version = await p.evaluate('TESSALINE_VERSION');
    await p.waitForFunction(() => JSON.parse(UTF8ToString(Module._tessaline_dump())).screen === 'MainMenu', { timeout: 20000 });
    if ((await command('level 0 0')) !== 'ok' || (await command('screen GamePlay')) !== 'ok') fail(`${what}: no board offline`);
    const d = await waitFor('the board offline', (d) => d.screen === 'GamePlay' && d.board && d.board.path.length === 1);
    await drag(coveringPath(d.board));
    await waitFor('the completion popup offline', (d) => d.objects.some((o) => o.name === 'LevelCompletedPopup(Clone)'));
    await new Promise((r) => server.listen(port, '127.0.0.1', r));
    return version;
  };
  found.offlineStart = await offline('after one visit');

  // A new build: the same files but one, named anew by the build's own step.
  const next = fs.mkdtempSync('/tmp/tessaline-web-next-');
  for (const f of ['tessaline.js', 'tessaline.wasm', 'tessaline.data', 'icon-192.png', 'icon-512.png']) fs.copyFileSync(path.join(buildDir, f), path.join(next, f));
  fs.appendFileSync(path.join(next, 'tessaline.js'), '\n// the next build\n');
  const { execFileSync } = await import('node:child_process');
  execFileSync(process.execPath, [path.join(path.dirname(new URL(import.meta.url).pathname), '../../web/stamp.mjs'), next]);
  server.folder = next;
  const asked = [];
  const watch = (r) => { const u = new URL(r.url()); if (u.port === String(port)) asked.push(u.pathname + u.search); };
  p.on('request', watch);
  await p.reload();
  await p.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  p.off('request', watch);
  const newVersion = await p.evaluate('TESSALINE_VERSION');
  if (newVersion === state.version) fail('the page still shows the old build after a new one was served');
  const stale = asked.filter((a) => a.includes('?v=') && !a.includes('?v=' + newVersion));
  if (stale.length) fail('the new page asked for files of the old build: ' + stale.join(' '));
  await p.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === 'tessaline-' + v), { timeout: 30000 }, newVersion)
    .catch(async () => fail(`the caches after the new build: ${(await cached()).names.join(', ')}`));
  found.replaced = { from: state.version, to: newVersion, caches: (await cached()).names };
  found.offlineAfterUpdate = await offline('after the new build');
  if (found.offlineAfterUpdate !== newVersion) fail(`offline after the update the page is build ${found.offlineAfterUpdate}`);
  server.folder = buildDir;
  fs.rmSync(next, { recursive: true, force: true });
  return found;
}

// A second tab while `first` plays: it waits with the page's words and a
// button; the button hands the store over, and the first tab then stops
// (no more frames) and says so.
async function secondTab(first) {
  const second = await browser.newPage();
  await second.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const shown = (p) => p.evaluate(() => ({ text: document.getElementById('status').textContent,
    button: getComputedStyle(document.getElementById('action')).display !== 'none' ? document.getElementById('action').textContent : '' }));
  await second.goto(base);
  await second.waitForFunction(() => /open in another tab/.test(document.getElementById('status').textContent), { timeout: 30000 })
    .catch(async () => fail(`the second tab says "${(await shown(second)).text}"`));
  const waiting = await shown(second);
  if (waiting.text !== 'Tessaline is open in another tab.' || waiting.button !== 'Play here')
    fail(`the second tab shows "${waiting.text}" with the button "${waiting.button}"`);
  if (await second.evaluate(() => Boolean(Module.calledRun))) fail('the second tab started the game beside the first');
  const firstState = JSON.parse(await first.evaluate('UTF8ToString(Module._tessaline_dump())'));
  await second.tap('#action');
  await second.waitForFunction('Module.firstFrameAt', { timeout: 30000 }).catch(() => fail('the second tab did not start after "Play here"'));
  const secondState = JSON.parse(await second.evaluate('UTF8ToString(Module._tessaline_dump())'));
  if (secondState.prefs.World1LevelCompleted !== firstState.prefs.World1LevelCompleted)
    fail('the second tab does not find the first tab\'s progress');
  await first.waitForFunction(() => /open in another tab/.test(document.getElementById('status').textContent), { timeout: 10000 })
    .catch(async () => fail(`after the hand-over the first tab says "${(await shown(first)).text}"`));
  const stopped = await shown(first);
  const framesBefore = JSON.parse(await first.evaluate('UTF8ToString(Module._tessaline_dump())')).frame;
  await sleep(500);
  const framesAfter = JSON.parse(await first.evaluate('UTF8ToString(Module._tessaline_dump())')).frame;
  if (framesAfter !== framesBefore) fail('the first tab still runs frames after the hand-over');
  await second.close();
  return { waiting: waiting.text, handedOver: stopped.text };
}

// Each case on a fresh page: the line the player reads, or the notice and the
// main menu when only the storage is missing.
async function readableFailures() {
  const seen = {};
  const loader = (p) => p.evaluate(() => ({ failed: document.getElementById('loader').className === 'failed',
    status: document.getElementById('status').textContent, fill: parseFloat(document.getElementById('fill').style.width),
    notice: document.getElementById('notice').style.display === 'block' ? document.getElementById('notice').textContent : '' }));
  // A context of their own: no service worker, no stored state of the main one.
  const context = await browser.createBrowserContext();
  const fresh = async (prepare) => {
    const p = await context.newPage();
    await p.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await prepare(p);
    return p;
  };
  const block = (name, answer) => async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (r) => (new URL(r.url()).pathname.endsWith('/' + name) ? answer(r) : r.continue()));
  };
  const cases = [
    ['no WebAssembly', (p) => p.evaluateOnNewDocument(() => { window.WebAssembly = undefined; }), /no WebAssembly/],
    ['the wasm refused', block('tessaline.wasm', (r) => r.abort()), /could not be downloaded/],
    ['the wasm missing', block('tessaline.wasm', (r) => r.respond({ status: 404, body: 'not found' })), /could not be downloaded/],
    ['the data refused', block('tessaline.data', (r) => r.abort()), /could not be downloaded/],
    ['the script refused', block('tessaline.js', (r) => r.abort()), /could not be downloaded/],
  ];
  for (const [what, prepare, line] of cases) {
    const p = await fresh(prepare);
    await p.goto(base);
    await p.waitForFunction(() => document.getElementById('loader').className === 'failed', { timeout: 15000 })
      .catch(async () => fail(`${what}: no failure line; the page shows "${(await loader(p)).status}"`));
    const shown = await loader(p);
    if (!line.test(shown.status)) fail(`${what}: the page says "${shown.status}"`);
    seen[what] = shown.status;
    await p.close();
  }
  // The bar stands for the whole download: held on the wasm, it is not full.
  let release;
  const held = new Promise((r) => { release = r; });
  const p = await fresh(block('tessaline.wasm', async (r) => { await held; r.continue(); }));
  await p.goto(base);
  await p.waitForFunction(() => /Downloading/.test(document.getElementById('status').textContent), { timeout: 15000 });
  await sleep(500);
  const waiting = await loader(p);
  release();
  if (waiting.fill >= 50) fail(`the loading bar shows ${waiting.fill}% while the game itself is not downloaded`);
  await p.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await p.close();
  seen.barWhileHeld = waiting.fill;
  // Without IndexedDB the page says progress cannot be kept, and the game plays on.
  const q = await fresh((p) => p.evaluateOnNewDocument(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }));
  await q.goto(base);
  await q.waitForFunction('Module.firstFrameAt', { timeout: 30000 })
    .catch(async () => fail(`without IndexedDB the game did not start; the page says "${(await loader(q)).status}"`));
  const noStore = await loader(q);
  if (!/cannot be kept/.test(noStore.notice) || noStore.failed) fail(`without IndexedDB: notice "${noStore.notice}"`);
  seen.noIndexedDB = noStore.notice;
  // The notice lies over the bottom of the play area: a tap puts it away.
  const box = await q.evaluate(() => { const r = document.getElementById('notice').getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; });
  await q.touchscreen.tap(box[0], box[1]);
  await sleep(300);
  if ((await loader(q)).notice) fail('the storage notice stays over the game after a tap on it');
  await q.close();
  // The back key on the main menu asks before the game closes: the
  // browser's back navigation is that key and no longer leaves the page,
  // and the key again closes the question. Quitting from the question's
  // "Exit" where there is no page to go back to (the tab's first page): a
  // goodbye that a tap turns into a new game, not a still picture.
  const e = await fresh((p) => p.evaluateOnNewDocument(() => { history.go = () => {}; }));
  await e.goto(base);
  await e.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await e.waitForFunction(() => JSON.parse(UTF8ToString(Module._tessaline_dump())).screen === 'MainMenu', { timeout: 20000 });
  const askedToLeave = (asked) => e.waitForFunction((want) => JSON.parse(UTF8ToString(Module._tessaline_dump())).objects
    .some((o) => o.name === 'GameExitPopup(Clone)') === want, { timeout: 10000 }, asked);
  const page = e.url();
  // A browser lets a page keep its back navigation only once the player has
  // touched it: a tap on the subtitle, which does nothing.
  await e.touchscreen.tap(195, 250);
  await sleep(200);
  await e.evaluate(() => history.back());
  await askedToLeave(true).catch(() => fail('the back navigation on the main menu does not ask before leaving'));
  if (e.url() !== page || /Thanks for playing/.test((await loader(e)).status)) fail('the back navigation on the main menu left the game');
  await e.keyboard.press('Escape');
  await askedToLeave(false).catch(() => fail('the back key does not close the exit question'));
  await e.keyboard.press('Escape');
  await askedToLeave(true).catch(() => fail('Escape on the main menu does not ask before leaving'));
  await sleep(500);  // its buttons have come in
  await e.keyboard.press('Enter');  // "Exit", the question's filled button
  await e.waitForFunction(() => getComputedStyle(document.getElementById('loader')).display !== 'none' &&
    /Thanks for playing/.test(document.getElementById('status').textContent), { timeout: 10000 })
    .catch(async () => fail(`after quitting on the tab's first page the page shows "${(await loader(e)).status}" over a stopped game`));
  seen.quitWithNowhereToGo = (await loader(e)).status;
  await Promise.all([e.waitForNavigation({ timeout: 10000 }), e.touchscreen.tap(195, 422)])
    .catch(() => fail('a tap on the goodbye does not start the game again'));
  await e.waitForFunction('Module.firstFrameAt', { timeout: 30000 });
  await e.close();
  await context.close();
  return seen;
}

let raw = 0, gzipped = 0;
for (const f of ['index.html', 'tessaline.js', 'tessaline.wasm', 'tessaline.data']) {
  const bytes = fs.readFileSync(path.join(buildDir, f));
  raw += bytes.length;
  gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
}
figures.downloadBytes = { raw, gzipped };
// What the web app adds (the service worker fetches them once; the icons
// only the home screen uses).
let appRaw = 0, appGzipped = 0;
for (const f of ['manifest.webmanifest', 'sw.js', 'icon-192.png', 'icon-512.png']) {
  const bytes = fs.readFileSync(path.join(buildDir, f));
  appRaw += bytes.length;
  appGzipped += zlib.gzipSync(bytes, { level: 9 }).length;
}
figures.webAppFileBytes = { raw: appRaw, gzipped: appGzipped };
console.log(JSON.stringify(figures));
console.log('web e2e: passed');
