// Keeps the game's page for offline play: at install it stores every file the page needs, under
// a name that carries the build's version (a digest of those files, written in by the build), so
// a new build installs beside the old one and, once active, removes it. Requests for these files
// are answered from the store; anything else (the replay and bench pages, their scripts) goes to
// the network as it would without a worker.
'use strict';
var VERSION = '@VELMO_SITE_VERSION@';
var STORE = 'velmo-' + VERSION;
var FILES = [@VELMO_SITE_FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(STORE).then(function (store) {
    // Past the browser's HTTP cache, so that a new version never stores an old file.
    return store.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('velmo-') === 0 && name !== STORE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(STORE).then(function (store) {
    // The query string holds the options (index.html?Local=ru): the page is the same file.
    return store.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
