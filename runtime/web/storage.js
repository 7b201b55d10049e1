// The writable directory (/data) lives in the browser's IndexedDB.
//
// Before main() runs, the stored files are copied in (a run dependency holds main back). After that
// every change that ends something the game relies on being kept is written back at once:
// - a rename: the settings file is written to a temporary name and renamed over the old one;
// - the removal of the database's rollback journal: the last step of every commit.
// Writes in between (pages of a transaction still open) wait for the next of those, so the stored
// copy is always one the database can open. One write runs at a time; a change during a write
// queues one more. A tab that is being hidden or closed writes what is pending.
var Module = typeof Module != "undefined" ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  var dir = "/data";
  var storage = {
    writing: false,
    again: false,
    writes: 0,      // finished writes, for the page's tests
    failed: null,   // the last error, when IndexedDB refused
    ready: false,
    request: function() {
      if (!storage.ready) return;
      if (storage.writing) { storage.again = true; return; }
      storage.writing = true;
      FS.syncfs(false, function(err) {
        storage.writing = false;
        if (err) { storage.failed = String(err); console.warn("storage: not saved: " + err); told(); }
        else storage.writes++;
        if (storage.again) { storage.again = false; storage.request(); }
      });
    }
  };
  // The page tells the player, once (Module.onStorageUnavailable).
  var toldOnce = false;
  var told = function() {
    if (toldOnce || !Module.onStorageUnavailable) return;
    toldOnce = true;
    Module.onStorageUnavailable(storage.failed);
  };
  // The page knows it by the application's name too (WebHost::open).
  Module.hostStorage = storage;
  FS.mkdir(dir);
  // Without IndexedDB at all (some private windows) IDBFS would stop the program: the folder stays
  // in memory, the game runs, and its progress lasts for the visit.
  var available = false;
  try { available = typeof indexedDB != "undefined" && !!indexedDB; } catch (e) {}
  if (!available) {
    storage.failed = "this browser gives the page no IndexedDB";
    console.warn("storage: nothing kept between visits: " + storage.failed);
    storage.ready = true;
    storage.request = function() {};
    told();
    return;
  }
  FS.mount(IDBFS, {}, dir);

  var inDir = function(path) { return typeof path == "string" && (path === dir || path.indexOf(dir + "/") === 0); };
  var rename = FS.rename;
  FS.rename = function(from, to) {
    var result = rename.apply(this, arguments);
    if (inDir(to)) storage.request();
    return result;
  };
  var unlink = FS.unlink;
  FS.unlink = function(path) {
    var result = unlink.apply(this, arguments);
    if (inDir(path) && /-journal$/.test(path)) storage.request();
    return result;
  };
  var flush = function() { if (document.visibilityState === "hidden") storage.request(); };
  document.addEventListener("visibilitychange", flush);
  window.addEventListener("pagehide", function() { storage.request(); });

  addRunDependency("host-storage");
  FS.syncfs(true, function(err) {
    // IndexedDB refused (a private window that opens none): the game still runs; progress lasts for
    // the visit.
    if (err) { storage.failed = String(err); console.warn("storage: nothing kept between visits: " + err); told(); }
    storage.ready = true;
    removeRunDependency("host-storage");
  });
});
