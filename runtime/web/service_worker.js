// The page offline: this worker keeps one version of the page's files (publish.mjs fills in which)
// in a cache of that version's own, and answers from it.
//
// - Installing fetches every file of the version; only a whole set becomes the cache. The program's
//   files have their content's hash in their names, so the browser's own cache may answer for
//   them; the others are asked of the server again.
// - Once installed it replaces the older version at once (for the pages that one served too) and
//   drops every older version's cache: a player has one version stored, never a mix. It does not
//   take over a page that loaded without any worker: that page has its files already, and would
//   otherwise fetch the rest through a worker still filling its cache.
// - The page itself (index.html) comes from the network while there is one, so the next visit after
//   a new version is published gets it, and every file it names; without a network, the stored
//   page, which names just the stored files.
// - Every other file of this folder comes from the cache when it is there, else from the network.
// Everything is relative to this worker's folder, so the page works from a sub-path of a host too.
const VERSION = @@VERSION@@;
const FILES = @@FILES@@;
const PREFIX = @@PREFIX@@;
const CACHE = PREFIX + VERSION;
const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map(file => new Request(file, {cache: hashed.test(file) ? 'default' : 'no-cache'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
  })());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  if (request.mode === 'navigate') {
    event.respondWith((async () => {
      try {
        return await fetch(request);
      } catch (offline) {
        // The address itself when it is stored (the privacy page), else the game's page, whatever
        // its query (?lang=ja).
        const page = await caches.match(request, {cacheName: CACHE, ignoreSearch: true}) ||
                     await caches.match(self.registration.scope, {cacheName: CACHE});
        if (page) return page;
        throw offline;
      }
    })());
    return;
  }
  event.respondWith((async () => {
    const stored = await caches.match(request, {cacheName: CACHE, ignoreSearch: true});
    return stored || fetch(request);
  })());
});
