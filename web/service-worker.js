// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Keeps every file of the site, so that after the first visit the pages
// open without a network. scripts/web_site.sh fills in the list and the
// version (a hash over the files): a new build is a new cache, and the old
// one goes. The module is one set of files for both pages, kept once.
"use strict";
const version = "@VERSION@";
const files = [@FILES@];
const cacheName = "vantor-" + version;

// A name that carries a hash of the file's contents (web_site.sh gives the
// module, Qt's loader and the pages' script and style one) never names
// another build's file; the pages, the manifest and the icons keep their
// names from build to build.
const hashed = /-[0-9a-f]{12}\.[a-z]+$/;

// The pages and the rest come past the browser's own cache: a copy it kept
// of an older page would name files this build no longer has.
self.addEventListener("install", function (event) {
  const requests = files.map(function (file) {
    return new Request(file, { cache: hashed.test(file) ? "default" : "no-cache" });
  });
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) { return cache.addAll(requests); })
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

// A page comes from the server while there is one, so the first reload
// after a new build already shows it; it names that build's files, which
// then come from the server too until the new worker has them all. Offline
// the cache answers. A file whose name carries a hash comes from the cache
// first: under that name it is always the same file, so a page never runs
// one build's .js with another build's .wasm.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  const path = new URL(event.request.url).pathname;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    const cached = function () {
      return cache.match(event.request, { ignoreSearch: true });
    };
    if (hashed.test(path)) {
      return cached().then(function (hit) { return hit || fetch(event.request); });
    }
    return fetch(event.request, { cache: "no-cache" }).catch(function () {
      return cached().then(function (hit) { return hit || Response.error(); });
    });
  }));
});
