// Run first of the page glue. Under Node the build runs
// `node tessaline.js --write-icon FILE --icon-size N` in the build folder for
// the web app's icons: the game renders its icon as on the desktop and
// writes the PNG itself (png_file.cpp); this only finds the code beside the
// script (Node's fetch takes no paths). The page's glue (the other files
// given with --pre-js) is then left out.
var TessalineInNode = typeof window === 'undefined' && typeof process === 'object';
if (TessalineInNode) {
  Module.instantiateWasm = function (imports, receive) {
    var code = require('fs').readFileSync(require('path').join(__dirname, 'tessaline.wasm'));
    WebAssembly.instantiate(code, imports).then(function (r) { receive(r.instance, r.module); });
    return {};
  };
}
