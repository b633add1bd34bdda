// Page glue of the browser build, run before the game's main(): the
// deploy-time values beside the page, the order of the start (one writer,
// then the stored progress: lock.js, storage.js), the loading bar, the back
// navigation as the game's back key, and readable failures.
var Module = typeof Module !== 'undefined' ? Module : {};
if (!TessalineInNode) (function () {
  var page = window.tessalinePage ||
    { status: function () {}, notice: function () {}, fail: function () {}, ended: function () {}, ready: function () {} };
  var downloadFailed = 'The game could not be downloaded. Check the connection and reload the page.';
  var running = false;  // the first frame is on screen

  // Deploy-time values served beside index.html (optional): fetched while the
  // code downloads, handed to the game as /page/game_config.json.
  var deployConfig = fetch('game_config.json', { cache: 'no-cache', credentials: 'same-origin' })
    .then(function (r) { return r.ok ? r.text() : null; }, function () { return null; });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('tessaline-config');
    deployConfig.then(function (text) {
      if (text !== null) {
        FS.mkdir('/page');
        FS.writeFile('/page/game_config.json', text);
      }
      removeRunDependency('tessaline-config');
    });
  });
  // The stored progress is opened once this tab is its one writer (lock.js),
  // through storage.js.
  Module.preRun.push(function () {
    addRunDependency('tessaline-storage');
    TessalineLock.acquire(function () {
      TessalineStorage.open(function () { removeRunDependency('tessaline-storage'); });
    });
  });

  // After every frame that committed settings.
  Module.tessalineSync = function () {
    if (TessalineLock.writing()) TessalineStorage.committed();
  };

  // Events: a delivery's reply is taken in its own task, so a batch the
  // collector accepted is deleted before the page can go; when the page is
  // hidden or closed, what is left goes out in beacons.
  Module.tessalinePostDone = function () {
    if (TessalineLock.writing() && Module.calledRun && Module._tessaline_events_poll()) TessalineStorage.committed();
  };
  function leaving() {
    if (TessalineLock.writing() && Module.calledRun && Module._tessaline_page_hidden()) TessalineStorage.committed();
  }
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') leaving(); });
  window.addEventListener('pagehide', leaving);

  // The cost of the last 600 frames in milliseconds, for the page's own timer.
  Module.frameCosts = [];
  Module.tessalineFrameCost = function (ms) {
    Module.frameCosts.push(ms);
    if (Module.frameCosts.length > 600) Module.frameCosts.shift();
  };

  Module.tessalineFirstFrame = function () {
    running = true;
    page.ready();
    TessalineLock.running();
    // The web app's worker (sw.js) keeps this build for offline starts; asked
    // for once the game runs, so its downloads do not slow the first start.
    if (navigator.serviceWorker && window.isSecureContext) navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('tessaline: no offline copy (' + e + ')');
    });
    if (window.performance && performance.mark) performance.mark('tessaline-first-frame');
    Module.firstFrameAt = performance.now();
  };

  // The game quit (the exit question's "Exit"): leave the page as a back
  // navigation would. Where there is nothing to go back to (the tab's first
  // page) the goodbye stays, and a tap on it starts a new game.
  Module.tessalineEnded = function () {
    page.ended('Thanks for playing. Tap to play again.');
    history.go(-2);
  };

  Module.tessalineAskAboutStore = function (message, offerMoveAside) {
    if (!offerMoveAside) { TessalineLock.abandon(); page.fail(message); return 0; }
    var agreed = window.confirm(message + '\n\nThe stored progress has not been changed. Start afresh? ' +
      'The damaged copy is kept beside the new one; nothing is deleted.');
    if (!agreed) {
      TessalineLock.abandon();
      page.fail(message + ' Reload the page to be asked again.');
    }
    return agreed ? 1 : 0;
  };

  // The browser's back navigation is the back key: keep one page of history
  // of our own and hand every step back to the game.
  history.pushState({ tessaline: true }, '');
  window.addEventListener('popstate', function () {
    if (Module.calledRun && Module._tessaline_back) {
      history.pushState({ tessaline: true }, '');
      Module._tessaline_back();
    }
  });

  var errors = [];
  Module.printErr = function (text) {
    console.error(text);
    if (/^tessaline: /.test(text)) errors.push(text.replace(/^tessaline: /, ''));
  };
  Module.print = function (text) { console.log(text); };
  Module.onExit = function (code) {
    if (code === 0) return;
    TessalineLock.abandon();
    page.fail(errors.length ? errors.join(' ') : 'The game stopped (code ' + code + ').');
  };
  Module.onAbort = function (what) {
    TessalineLock.abandon();
    page.fail('The game could not be started: ' + String(what).replace(/^RuntimeError: /, '')
      .replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/g, '').replace(/^Aborted\((.*)\)$/, '$1'));
  };

  // The loading bar: the game's code is nearly all of the download, the
  // preloaded font the rest (its share is only known once both have begun).
  var wasmShare = 0.9, wasmPart = 0, dataPart = 0;
  function showProgress(text) {
    page.status(text, wasmShare * wasmPart + (1 - wasmShare) * dataPart);
  }
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) dataPart = Math.min(1, Number(m[1]) / Number(m[2]));
    showProgress(text);
  };

  // The game's code is fetched here rather than by the runtime, so the bar
  // follows it and a failed download says so instead of hanging.
  var cut = false;  // the code's download broke off midway
  function fetchCode(url) {
    return fetch(url, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(downloadFailed);
      var total = Number(response.headers.get('Content-Length')) || 0;
      if (!total || !response.body || typeof ReadableStream !== 'function') return response;
      var loaded = 0, reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) { controller.close(); return; }
            loaded += chunk.value.length;
            wasmPart = Math.min(1, loaded / total);
            showProgress('Downloading...');
            controller.enqueue(chunk.value);
          }, function () { cut = true; throw new Error(downloadFailed); });
        }
      });
      return new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
    }, function () { throw new Error(downloadFailed); });
  }
  Module.instantiateWasm = function (imports, receive) {
    fetchCode(Module.locateFile ? Module.locateFile('tessaline.wasm') : 'tessaline.wasm').then(function (response) {
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(response, imports);
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (result) {
      wasmPart = 1;
      receive(result.instance, result.module);
    }, function (e) {
      page.fail(cut || (e && e.message === downloadFailed) ? downloadFailed : 'The game could not be started: ' + e);
    });
    return {};
  };

  // The preloaded font's download reports a failure only by throwing from
  // its request's handler: before the first frame that is the page's line.
  window.addEventListener('error', function (e) {
    if (running) return;
    var text = String(e.message || '');
    if (/NetworkError for|tessaline\.data/.test(text)) page.fail(downloadFailed);
  });
  Module.monitorRunDependencies = function (left) {
    if (left === 0) page.status('Starting...', 1);
  };
})();
