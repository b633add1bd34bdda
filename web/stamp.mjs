// Names a browser build by what it holds and writes the files that follow
// from that name: index.html (from web/index.html) loads the game's files as
// NAME?v=VERSION, manifest.webmanifest names the icons the same way, and
// sw.js (from web/sw.js) caches exactly those files under that version.
// VERSION is a hash of the files and the three templates, so two builds
// that differ anywhere have two versions. Run by the build after each link.
//   node web/stamp.mjs BUILD_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const build = process.argv[2];
if (!build) {
  console.error('usage: node web/stamp.mjs BUILD_DIR');
  process.exit(2);
}
const versioned = ['tessaline.js', 'tessaline.wasm', 'tessaline.data', 'icon-192.png', 'icon-512.png'];
const templates = ['index.html', 'manifest.webmanifest', 'sw.js'].map((t) => fs.readFileSync(path.join(here, t), 'utf8'));
const hash = crypto.createHash('sha256');
for (const f of versioned) hash.update(f).update(fs.readFileSync(path.join(build, f)));
for (const t of templates) hash.update(t);
const version = hash.digest('hex').slice(0, 16);

const [index, manifest, worker] = templates.map((t) => t.replaceAll('@VERSION@', version));
const files = [...versioned.map((f) => `${f}?v=${version}`), 'manifest.webmanifest'];
fs.writeFileSync(path.join(build, 'index.html'), index);
fs.writeFileSync(path.join(build, 'manifest.webmanifest'), manifest);
fs.writeFileSync(path.join(build, 'sw.js'), worker.replace('@FILES@', JSON.stringify(files)));
console.log(`stamp: build ${version}`);
