// A small static file server for the browser build (Node's own http module,
// no packages): serves one folder on 127.0.0.1, with the types browsers need
// for WebAssembly. Used by scripts/run-web and the end-to-end test, which
// may add files of its own (`server.extra`, by path: a deploy's
// game_config.json) and switch the folder (`server.folder`, a new build).
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 picks a free one)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serve(folder, port = 8080) {
  const server = http.createServer((req, res) => {
    const root = path.resolve(server.folder);
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    if (Object.hasOwn(server.extra, name)) {
      const body = Buffer.from(server.extra[name]);
      res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
        'Content-Length': body.length, 'Cache-Control': 'no-cache' }).end(body);
      return;
    }
    const file = path.resolve(root, '.' + name);
    // Only files inside the served folder.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache',
      });
      fs.createReadStream(file).pipe(res);
    });
  });
  server.folder = folder;
  server.extra = {};
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2] || '.';
  const server = await serve(folder, Number(process.argv[3] ?? 8080));
  console.log(`Tessaline: http://127.0.0.1:${server.address().port}/`);
}
