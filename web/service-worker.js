// Keeps every file of the site, so that after the first visit the pages
// open without a network. scripts/web_site.sh fills in the list and the
// version (a hash over the files): a new build is a new cache, and the old
// one goes. The module is one set of files for both pages, kept once.
"use strict";
const version = "@VERSION@";
const files = [@FILES@];
const cacheName = "vantor-" + version;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.startsWith("vantor-") && name !== cacheName;
      }).map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The cache first, always: the files of one build belong together, and a
// page must not mix a new .js with an old .wasm. The files a page loads by
// name carry a hash of their contents in it, so a file fetched past the
// cache is never another build's under the same name: a page of a cache
// left half-way finds its own files or none, and the next reload is served
// whole by the new worker.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
