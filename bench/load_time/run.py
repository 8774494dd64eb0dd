#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""The load-time benchmark's measuring half (run.sh builds and lays out
what it measures): in headless Chromium, on a tablet's screen (1280 x 800 at
device ratio 2), with the processor slowed 4 times and a 20 Mbit/s network,
the time from opening a page to its window drawn, for Broadside.html,
Helmplot.html and the floor (a minimal Qt Widgets page), each:
  first visit   a fresh profile: nothing cached, no service worker;
  repeat visit  the same page opened again once its service worker keeps
                the site.
Prints the median of each and each program's ratio to the floor. The
servers send every file gzipped, as a web host does, and ask the browser to
check its own cache each time, so a repeat visit is served by the service
worker. The window counts as drawn when Qt's canvas for it holds its first
pixels. The service worker's own downloads are not slowed: Chromium's
network throttling is the page's.

Usage: bench/load_time/run.py SITE_DIR FLOOR_DIR [RUNS]
"""

import contextlib
import gzip
import http.server
import json
import mimetypes
import pathlib
import statistics
import sys
import threading
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "scripts"))
import web_test  # noqa: E402  (the browser test's Chromium driver)

TABLET = web_test.TABLET
CPU_SLOWDOWN = 4
BITS_PER_SECOND = 20_000_000

# Resolves once Qt's canvas for a window holds pixels; its time, from the
# page's opening, lands in window.vantorDrawn.
DRAWN_PROBE = """
(function () {
  function drawn() {
    for (const host of document.querySelectorAll("#qt-shadow-container")) {
      if (!host.shadowRoot) continue;
      for (const canvas of host.shadowRoot.querySelectorAll("canvas.qt-window-content")) {
        if (!canvas.width || !canvas.height) continue;
        const pixels = canvas.getContext("2d").getImageData(
          0, 0, Math.min(canvas.width, 32), Math.min(canvas.height, 32)).data;
        for (let i = 3; i < pixels.length; i += 4) if (pixels[i]) return true;
      }
    }
    return false;
  }
  function look() {
    if (drawn()) window.vantorDrawn = performance.now();
    else requestAnimationFrame(look);
  }
  requestAnimationFrame(look);
})();
"""


def handler_for(directory):
    # Every file compressed before the first request, as a host keeps its
    # files: compressed on demand, the module's first request waited for
    # gzip to go through the whole module, which the first run's first visit
    # of each site counted as load time.
    zipped = {path: gzip.compress(path.read_bytes(), 9)
              for path in directory.rglob("*") if path.is_file()}

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path = directory / self.path.split("?")[0].lstrip("/")
            if path.is_dir():
                path = path / "index.html"
            if not path.is_file() or directory not in path.resolve().parents:
                self.send_error(404)
                return
            body = path.read_bytes()
            self.send_response(200)
            kind = {".wasm": "application/wasm", ".js": "text/javascript"}.get(
                path.suffix, mimetypes.guess_type(path.name)[0] or "application/octet-stream")
            self.send_header("Content-Type", kind)
            if "gzip" in self.headers.get("Accept-Encoding", ""):
                if path not in zipped:
                    zipped[path] = gzip.compress(body, 9)
                body = zipped[path]
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    return Handler


@contextlib.contextmanager
def serve(directory):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_for(directory.resolve()))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()


def drawn_after(page, url):
    """Opens url and returns the milliseconds to its window drawn."""
    page.send("Page.navigate", url=url)
    return page.wait_for("window.vantorDrawn", f"{url} drawn", 300)


def prepare(page):
    """A tablet's screen and touch, the slow processor and network, and the
    probe that times the window's first pixels."""
    page.send("Page.enable")
    page.send("Network.enable")
    page.send("Emulation.setDeviceMetricsOverride", **TABLET)
    page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.send("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
    page.send("Network.emulateNetworkConditions", offline=False, latency=0,
              downloadThroughput=BITS_PER_SECOND / 8, uploadThroughput=BITS_PER_SECOND / 8)
    page.send("Page.addScriptToEvaluateOnNewDocument", source=DRAWN_PROBE)


def one_run(browser, port, url):
    """(first, repeat) in milliseconds, in a fresh browser context."""
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget", url="about:blank",
                          browserContextId=context)["targetId"]
    page = web_test.Page(f"ws://127.0.0.1:{port}/devtools/page/{target}")
    try:
        prepare(page)
        first = drawn_after(page, url)
        page.wait_for("navigator.serviceWorker.controller !== null", "the service worker", 300)
        repeat = drawn_after(page, url)
        return first, repeat
    finally:
        page.ws.close()
        browser.send("Target.closeTarget", targetId=target)
        browser.send("Target.disposeBrowserContext", browserContextId=context)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    site, floor = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    times = {}
    with serve(site) as site_url, serve(floor) as floor_url, web_test.chromium() as tab:
        urllib.request.urlopen(site_url).close()
        # The browser's own connection, which makes fresh profiles.
        port = tab.ws.sock.getpeername()[1]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/version") as answer:
            browser = web_test.Page(json.load(answer)["webSocketDebuggerUrl"])
        pages = {"Broadside": site_url + "Broadside.html", "Helmplot": site_url + "Helmplot.html",
                 "floor": floor_url + "floor.html"}
        for run in range(runs):
            for name, url in pages.items():
                first, repeat = one_run(browser, port, url)
                times.setdefault(name, []).append((first, repeat))
                print(f"  run {run + 1} {name:10} first {first:7.0f} ms, repeat {repeat:7.0f} ms",
                      flush=True)
    median = {name: [statistics.median(t[i] for t in runs_) for i in (0, 1)]
              for name, runs_ in times.items()}
    print(f"{runs} runs each, CPU {CPU_SLOWDOWN}x slower, {BITS_PER_SECOND / 1e6:g} Mbit/s, "
          f"tablet {TABLET['width']} x {TABLET['height']}")
    print(f"{'page':10} {'first (ms)':>11} {'repeat (ms)':>12} {'first x':>8} {'repeat x':>9}")
    for name, (first, repeat) in median.items():
        print(f"{name:10} {first:11.0f} {repeat:12.0f} {first / median['floor'][0]:8.2f} "
              f"{repeat / median['floor'][1]:9.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
