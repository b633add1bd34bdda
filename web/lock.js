// One writer per origin, run before main(): the tab that holds the Web Lock
// "tessaline-store" is the only one that opens the stored progress. A tab
// that finds it held says so and offers to play there; taking over asks the
// holder (over a BroadcastChannel) to stop, and the lock passes once the
// holder's last writes are stored. The storage itself is storage.js's; the
// page's words and buttons are index.html's.
var TessalineLock = (function () {
  var NAME = 'tessaline-store';
  var page = function () { return window.tessalinePage; };
  var channel = typeof window !== 'undefined' && typeof BroadcastChannel === 'function' ? new BroadcastChannel('tessaline') : null;
  var holding = false;  // this tab may write
  var release = null;   // ends the lock's hold
  var stopAsked = false;

  function hold(start) {
    holding = true;
    start();
    return new Promise(function (resolve) { release = resolve; });
  }

  function offerToPlayHere(start) {
    page().elsewhere('Tessaline is open in another tab.', 'Play here', function () {
      page().status('Taking over from the other tab...');
      navigator.locks.request(NAME, function () { return hold(start); });
      channel.postMessage({ tessaline: 'take-over' });
    });
  }

  // The other tab takes over: no frame runs from here on, and the lock is
  // let go once every write of this tab is in the browser's storage.
  function stop() {
    if (!holding) return;
    if (!Module.calledRun || !Module.firstFrameAt) { stopAsked = true; return; }  // once the game runs
    holding = false;
    if (Module._tessaline_stop) Module._tessaline_stop();
    TessalineStorage.committed();
    var letGo = function () {
      TessalineStorage.onSettled = null;
      if (release) release();
      page().elsewhere('Tessaline is now open in another tab, so this one has stopped and saves nothing.',
        'Play here', function () { location.reload(); });
    };
    if (TessalineStorage.busy()) TessalineStorage.onSettled = letGo;
    else letGo();
  }

  if (channel) channel.onmessage = function (e) { if (e.data && e.data.tessaline === 'take-over') stop(); };

  return {
    // Runs `start` once this tab holds the lock: at once when no other tab
    // has it, else after the player chose to play here.
    acquire: function (start) {
      if (!navigator.locks || !channel) { holding = true; start(); return; }  // no locking here: as before
      navigator.locks.request(NAME, { ifAvailable: true }, function (lock) {
        if (!lock) { offerToPlayHere(start); return undefined; }
        return hold(start);
      });
    },
    writing: function () { return holding; },
    // The game cannot run here (it failed to start): another tab may have the store.
    abandon: function () {
      holding = false;
      if (release) release();
    },
    // The game's first frame is on screen: a take-over asked meanwhile is done now.
    running: function () { if (stopAsked) { stopAsked = false; stop(); } },
  };
})();
