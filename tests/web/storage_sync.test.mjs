// The page's storage sync (web/storage.js) run in Node with a stand-in file
// system: a sync asked for while one is running is not lost but folded into
// one more run after it, and nothing more. Usage: node storage_sync.test.mjs STORAGE_JS
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const source = readFileSync(process.argv[2], 'utf8');
const pending = [];  // callbacks of the syncs the page started, in order
const listeners = () => ({ addEventListener() {}, removeEventListener() {} });
const context = {
  Module: {},
  window: { ...listeners(), indexedDB: {} },
  document: { ...listeners(), visibilityState: 'visible' },
  history: { pushState() {}, go() {} },
  performance: { now: () => 0, mark() {} },
  console,
  FS: { syncfs(populate, done) { if (!populate) pending.push(done); } },
};
vm.createContext(context);
vm.runInContext(source, context, { filename: 'storage.js' });
const sync = context.TessalineStorage.committed;

function expect(what, actual, wanted) {
  if (actual === wanted) return;
  console.error(`storage sync: ${what}: ${actual}, expected ${wanted}`);
  process.exit(1);
}

sync();
expect('syncs started by the first request', pending.length, 1);
sync();
sync();
expect('syncs started while the first runs', pending.length, 1);
pending[0](null);
expect('syncs started once the first ended', pending.length, 2);
pending[1](null);
expect('syncs started after the folded one ended', pending.length, 2);
sync();
expect('syncs started by a later request', pending.length, 3);
pending[2](null);

console.log('storage sync: a request during a sync is folded into one more');
