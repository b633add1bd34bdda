// The data folder on the browser's persistent storage, run before main():
// /persist lives in IndexedDB, whose writes finish some time after they are
// asked for, so every frame's commit is first copied, page by page, into a
// journal in localStorage, which is written before the frame's task ends. A
// reload or a close at any moment after a commit thus keeps it: the next
// start lays the journal over what IndexedDB holds. Once an IndexedDB sync
// has finished, the journal forgets what that sync stored. The single-writer
// lock (lock.js) decides when the storage may be opened; the page's words are
// in index.html.
var TessalineStorage = (function () {
  var PAGE = 4096;
  var INDEX = 'tessaline-journal';
  var page = function () { return window.tessalinePage; };
  var broken = false;     // no persistent storage: the folder lives in memory
  var journalOn = false;  // the journal takes the commits
  var syncing = false, syncAgain = false;
  var dirty = {};         // path -> { node, pages: {n: true}, from: first page to copy in full }
  var gone = {};          // paths removed since the last journal write
  var index = null;       // { seq, files: { path: { seq, size, deleted, pages: { n: seq } } } }

  function problem(err) {
    if (broken) return;
    broken = true;
    var why = String(err && err.message ? err.message : err).replace(/\.\s*$/, '');
    page().notice('Progress cannot be kept in this browser (' + why +
      '); you can play on, but it will be gone when the page closes.');
  }

  function underPersist(path) { return path.indexOf('/persist/') === 0; }
  function pageKey(path, n) { return INDEX + ':' + path + ':' + n; }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x2000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, Math.min(bytes.length, i + 0x2000)));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function readIndex() {
    try {
      var parsed = JSON.parse(localStorage.getItem(INDEX) || 'null');
      if (parsed && typeof parsed.seq === 'number' && parsed.files) return parsed;
    } catch (e) { /* a damaged index is no journal */ }
    return { seq: 0, files: {} };
  }

  // Everything of the journal out of localStorage; the commits go to
  // IndexedDB alone from here (a full quota, say).
  function dropJournal(why) {
    journalOn = false;
    try {
      for (var i = localStorage.length - 1; i >= 0; i--) {
        var key = localStorage.key(i);
        if (key === INDEX || key.indexOf(INDEX + ':') === 0) localStorage.removeItem(key);
      }
    } catch (e) { /* nothing more to do */ }
    console.warn('tessaline: commits are no longer journalled before IndexedDB has them (' + why + ')');
  }

  function note(node, from, to) {
    var path = FS.getPath(node);
    if (!underPersist(path)) return;
    var d = dirty[path];
    if (!d || d.node !== node) d = dirty[path] = { node: node, pages: {}, from: Infinity };
    for (var n = Math.floor(from / PAGE); n * PAGE < to; n++) d.pages[n] = true;
    delete gone[path];
  }

  // Every write and size change of a file under /persist is noted by page.
  function watchWrites() {
    var file = MEMFS.ops_table.file;
    var write = file.stream.write;
    file.stream.write = function (stream, buffer, offset, length, position, canOwn) {
      var written = write.apply(this, arguments);
      if (written > 0) note(stream.node, position, position + written);
      return written;
    };
    var setattr = file.node.setattr;
    file.node.setattr = function (node, attr) {
      var before = node.usedBytes;
      setattr.apply(this, arguments);
      if (attr.size !== undefined && attr.size !== before) {
        note(node, Math.min(before, attr.size), Math.min(before, attr.size));
        var d = dirty[FS.getPath(node)];
        if (d) d.from = Math.min(d.from, Math.floor(Math.min(before, attr.size) / PAGE));
      }
    };
    var unlink = FS.unlink, rename = FS.rename;
    FS.unlink = function (path) {
      unlink.apply(this, arguments);
      var full = FS.getPath(FS.lookupPath(PATH.dirname(path)).node) + '/' + PATH.basename(path);
      if (underPersist(full)) { delete dirty[full]; gone[full] = true; }
    };
    FS.rename = function (from, to) {
      rename.apply(this, arguments);
      var node = FS.lookupPath(to).node, path = FS.getPath(node);
      var fromFull = FS.getPath(FS.lookupPath(PATH.dirname(from)).node) + '/' + PATH.basename(from);
      if (underPersist(fromFull)) { delete dirty[fromFull]; gone[fromFull] = true; }
      if (FS.isFile(node.mode)) {
        delete dirty[path];
        note(node, 0, node.usedBytes);
      }
    };
  }

  // Copies what the frame's commit changed into the journal; synchronous, so
  // it is done before the page can go.
  function journalCommit() {
    if (!journalOn) return;
    var paths = Object.keys(dirty), removed = Object.keys(gone);
    if (!paths.length && !removed.length) return;
    var seq = index.seq + 1;
    try {
      removed.forEach(function (path) {
        var old = index.files[path];
        if (old) Object.keys(old.pages).forEach(function (n) { localStorage.removeItem(pageKey(path, n)); });
        index.files[path] = { seq: seq, size: 0, deleted: true, pages: {} };
      });
      paths.forEach(function (path) {
        var d = dirty[path], node = d.node, size = node.usedBytes;
        var entry = index.files[path];
        if (!entry || entry.deleted) entry = index.files[path] = { seq: seq, size: size, pages: {} };
        var pages = Object.keys(d.pages).map(Number);
        for (var n = d.from; n * PAGE < size && d.from !== Infinity; n++) pages.push(n);
        var contents = node.contents || new Uint8Array(0);
        pages.forEach(function (n) {
          if (n * PAGE >= size) return;
          localStorage.setItem(pageKey(path, n), toBase64(contents.subarray(n * PAGE, Math.min(size, (n + 1) * PAGE))));
          entry.pages[n] = seq;
        });
        Object.keys(entry.pages).forEach(function (n) {
          if (Number(n) * PAGE >= size) { localStorage.removeItem(pageKey(path, n)); delete entry.pages[n]; }
        });
        entry.seq = seq;
        entry.size = size;
      });
      index.seq = seq;
      localStorage.setItem(INDEX, JSON.stringify(index));
    } catch (e) {
      dropJournal(e && e.name ? e.name : e);
    }
    dirty = {};
    gone = {};
  }

  // After a sync that stored the state of commit `mark`: what it stored
  // leaves the journal (later commits stay).
  function forget(mark) {
    if (!journalOn) return;
    try {
      Object.keys(index.files).forEach(function (path) {
        var entry = index.files[path];
        Object.keys(entry.pages).forEach(function (n) {
          if (entry.pages[n] <= mark) { localStorage.removeItem(pageKey(path, n)); delete entry.pages[n]; }
        });
        if (entry.seq <= mark && !Object.keys(entry.pages).length) delete index.files[path];
      });
      localStorage.setItem(INDEX, JSON.stringify(index));
    } catch (e) {
      dropJournal(e && e.name ? e.name : e);
    }
  }

  // At start, after IndexedDB's copy is loaded: the commits it may lack.
  function replay() {
    var files = index.files, paths = Object.keys(files).sort();
    paths.forEach(function (path) {
      var entry = files[path];
      try {
        if (entry.deleted) {
          if (FS.analyzePath(path).exists) FS.unlink(path);
          return;
        }
        var dir = PATH.dirname(path);
        if (!FS.analyzePath(dir).exists) FS.mkdirTree(dir);
        var stream = FS.open(path, FS.analyzePath(path).exists ? 'r+' : 'w+');
        FS.ftruncate(stream.fd, entry.size);
        Object.keys(entry.pages).forEach(function (n) {
          var bytes = fromBase64(localStorage.getItem(pageKey(path, n)) || '');
          FS.write(stream, bytes, 0, bytes.length, Number(n) * PAGE);
        });
        FS.close(stream);
      } catch (e) {
        console.warn('tessaline: the journal of ' + path + ' could not be laid over the stored copy: ' + e);
      }
    });
    return paths.length > 0;
  }

  function sync() {
    if (broken) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    var mark = index ? index.seq : 0;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) { problem(err); return; }
      forget(mark);
      if (syncAgain) { syncAgain = false; sync(); }
      if (!syncing && TessalineStorage.onSettled) TessalineStorage.onSettled();
    });
  }

  return {
    // Mounts /persist and loads it; `done` runs once the folder can be used.
    open: function (done) {
      ENV.XDG_DATA_HOME = '/persist';
      FS.mkdir('/persist');
      // Without IndexedDB (some private modes) the file system layer would
      // abort the whole game; the folder stays in memory instead.
      if (!(window.indexedDB || window.mozIndexedDB || window.webkitIndexedDB || window.msIndexedDB)) {
        problem('this browser gives the page no storage');
        done();
        return;
      }
      try {
        FS.mount(IDBFS, {}, '/persist');
      } catch (e) {
        problem(e);
        done();
        return;
      }
      FS.syncfs(true, function (err) {
        if (err) { problem(err); done(); return; }
        try {
          localStorage.getItem(INDEX);
          journalOn = true;
        } catch (e) {
          console.warn('tessaline: no localStorage; commits are durable once IndexedDB has them');
        }
        if (journalOn) {
          index = readIndex();
          if (replay()) sync();
        }
        watchWrites();
        done();
      });
    },
    // After every frame that committed settings.
    committed: function () {
      if (broken) return;
      journalCommit();
      sync();
    },
    // Whether an IndexedDB sync is running or asked for.
    busy: function () { return syncing || syncAgain; },
    onSettled: null,
  };
})();
