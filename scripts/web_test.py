#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Drives the browser build in three engines: in Chromium, headless as a
player on a tablet, then in a window with a desktop player's mouse; then in
WebKit and in Firefox, each in a window.

Serves build/web/ on 127.0.0.1, opens each program's page in Chromium at
tablet size (1280 x 800 CSS pixels at device ratio 2), and checks:
  storage     the page asks to keep its storage for good; granted (through
              the DevTools protocol, as Chromium grants it to an installed
              or much-used site), the bar says nothing of it;
  one module  the site holds one .wasm, and both pages load that one;
  Broadside   a DRAW shows hull boxes and a special text of a card that the
              shipped CAData.txt holds for the options picked; a draw with
              the factor typed on the number pad, whose keys do nothing
              while no text box has the focus;
  the pad     on a tablet (1280 x 800, 800 x 1280) and a phone (844 x 390,
              390 x 844): the number pad shows by itself for a finger,
              every key at least 48 CSS pixels, beside the window or below
              it, the window scaled whole into the space left; a Helmplot
              Basic result entered with pad taps only (the sector typed,
              corrected with the backspace key, and Enter), the focus never
              leaving Qt's text input, which asks for no system keyboard;
  wake lock   the page holds a screen wake lock, where Chromium has one;
  Helmplot    Get Result with no sector shows the "Data Missing" box; a
              Basic result for sector 5 shows a die roll and the orders the
              shipped BMDOrdersData.txt gives for it; the history shows it,
              and again after the page is opened anew; a broken own data file
              is refused with the loader's message, nothing stored; good own
              files are used after the reload and the shipped ones come back
              on request;
  offline     with the server stopped, both pages open again from the
              service worker's cache;
  new build   with the server back serving the next build (the module's
              .js under a new name), each page opened once runs the new
              module, never the old, and the service worker ends up keeping
              the new build's files only;
  mouse       in a Chromium window of 1280 x 900 on a virtual X screen
              (Xvfb), not headless, so at the scale the page picks for a
              large screen: real X mouse clicks and keys (xdotool), at the
              places the program's own widget rectangles give, pick
              Broadside's options, type the factor and press DRAW 10 times,
              then type Helmplot's sector and press Get Result 10 times;
              each history shows those 10 rows; a click on the OK of the
              "Data Missing" box, which stands mid-screen, closes it; the
              number pad is hidden for a mouse until the bar's button
              shows it, and then its clicked keys type the sector; this
              window's fresh profile has no grant, so the page's storage
              request is refused, the bar says the history is kept for this
              visit only, and play goes on.
Then in WebKit (WebKitGTK's MiniBrowser, through WebKitWebDriver) and in
Firefox ESR (through its WebDriver BiDi), each in a window of 1280 x 900 on
a virtual X screen, in a fresh profile (scripts/web_engines.py; where the
browser's own process crashes, the output says so and it starts again,
once):
  both pages  each runs its program; a Broadside DRAW and a Helmplot Basic
              result made with WebDriver pointer clicks at the places the
              program's own widget rectangles give, and with the number pad
              (shown with the bar's button, as for a mouse), each checked
              against the shipped data files, and the history (the bar's
              button) shows it; played with a mouse, and in Firefox also
              with a finger (WebKitGTK's driver delivers a touch as a
              mouse), every press reaching the page as that pointer;
  storage     Firefox grants the page's storage request (its testing prefs
              stand in for the player's yes to its prompt), and the bar says
              nothing of it; WebKit answers as it does (WebKitGTK has no
              navigator.storage unless the browser turns its Storage API on:
              refused), and the bar tells that answer;
  offline     with the server stopped, both pages open again from the
              service worker's cache (an engine without service workers is
              named in the output, not passed over).
At a table, in each engine (Chromium headless with a finger, WebKit with
the mouse, Firefox with a finger), against a headless Linux Broadside
device (VANTOR_TABLE_DEVICE) on a mosquitto from the project's
one-computer configuration (ws://localhost:8080), which only starts inside
a network namespace with only loopback (scripts/web.sh runs the whole test
in one):
  joining     the bar's Table… button opens the Table dialog; its boxes,
              tapped, let the system keyboard come and take the keys typed;
              Join shows the fingerprint and both players; the bar says,
              whole, that the page must stay in front (Chromium: on a
              tablet held upright, the narrowest bar, and the page keeps
              its wake lock), and offers no other data files;
  playing     a DRAW from taps, the factor on the number pad (the window's
              box asking for no keyboard), is checked by the device; the
              device's own draw shows in the page's history as checked, in
              the Player and Check columns, beside the page's own;
  the log     (Chromium) the Table dialog's Save the Table's Log, tapped,
              downloads the page's log under its own name, and the
              checking command (VANTOR_TABLE_CHECK) passes it;
  again       the page opened anew asks whether to join again, and once
              joined its log, kept in the browser, gives both rows back
              checked;
  leaving     Leave the Table says so, the bar no longer speaks of the
              table, the goodbye reaches the broker, and the page opened
              anew asks nothing; the device refused nothing.
In Chromium, the site served over https (a certificate made for the run,
which Chromium is told to take): the Table dialog asked for a ws:// broker
on another host says that such a page reaches only wss:// brokers, and
the page does not sit down.
Screenshots at tablet and phone size, of each page in each engine, and of
the Table dialog and the history at a table in each, land in
build/web-test/. Talks to Chromium over its DevTools protocol
(python3-websocket); never downloads a browser. Exits non-zero on the first
failure, an engine that does not start included, with what it printed.

Usage: scripts/web_test.py [BUILD_WEB_DIR]
"""

import base64
import contextlib
import hashlib
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket  # python3-websocket

# No __pycache__ beside the scripts: the source archive is made from the
# working tree.
sys.dont_write_bytecode = True
from web_engines import (DATA, ROOT, BrowserCrashed, BrowserPage, Failure,  # noqa: E402
                         card_results, check, drawn_card, end_process, firefox,
                         free_port, output_tail, shipped_orders, webkit)

TABLET = {"width": 1280, "height": 800, "deviceScaleFactor": 2, "mobile": False}
PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True}
# Each held either way up.
SCREENS = {
    "tablet": TABLET,
    "tablet-portrait": dict(TABLET, width=TABLET["height"], height=TABLET["width"]),
    "phone": PHONE,
    "phone-portrait": dict(PHONE, width=PHONE["height"], height=PHONE["width"]),
}
# A desktop browser's window, toolbar and all.
DESKTOP_WINDOW = (1280, 900)
# Chromium as the tests run it: no network of its own, software drawing.
CHROMIUM = ["/usr/bin/chromium", "--no-sandbox", "--disable-gpu",
            "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader"]


@contextlib.contextmanager
def serve(directory, port=None):
    """python3 -m http.server on 127.0.0.1 (at the port given, else a free
    one); yields (url, stop)."""
    port = port or free_port()
    server = subprocess.Popen(
        [sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
         "--directory", str(directory)],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop():
        if server.poll() is None:
            server.terminate()
            server.wait(10)

    url = f"http://127.0.0.1:{port}/"
    for _ in range(100):
        try:
            urllib.request.urlopen(url, timeout=1).close()
            break
        except OSError:
            time.sleep(0.1)
    try:
        yield url, stop
    finally:
        stop()


# http.server over TLS, with the certificate and key given.
HTTPS_SERVER = """
import http.server, ssl, sys
port, folder, cert, key = sys.argv[1:]
class Quiet(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), Quiet)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
"""


@contextlib.contextmanager
def serve_https(directory, scratch):
    """The site over https on 127.0.0.1, with a certificate made for this
    run alone (openssl), which the browser is told to take; yields the
    url."""
    cert, key = scratch / "https.pem", scratch / "https.key"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", str(key), "-out", str(cert)],
                   check=True, capture_output=True, timeout=60)
    port = free_port()
    server = subprocess.Popen([sys.executable, "-c", HTTPS_SERVER, str(port), str(directory),
                               str(cert), str(key)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", port), 1):
                break
            time.sleep(0.1)
        yield f"https://127.0.0.1:{port}/"
    finally:
        end_process(server)


class Page(BrowserPage):
    """One Chromium tab over the DevTools protocol."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=120)
        self.next_id = 0
        self.events = []

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def js(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression,
                           awaitPromise=await_promise, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def console(self):
        """The page's console lines and uncaught errors so far."""
        lines = []
        for event in self.events:
            params = event.get("params", {})
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", "")))
                                      for a in params.get("args", [])))
            elif event.get("method") == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                lines.append(details.get("exception", {}).get("description", details.get("text", "")))
        return "\n".join("    " + line for line in lines[-40:])

    def open(self, url, size=None):
        """Opens url, at the emulated screen size given, else at the
        window's own."""
        if size is not None:
            self.send("Emulation.setDeviceMetricsOverride", **size)
        self.send("Page.navigate", url=url)
        self.wait_running()

    def tap(self, x, y):
        """A finger's tap, as on a tablet."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def type(self, text):
        for ch in text:
            code = f"Digit{ch}" if ch.isdigit() else f"Key{ch.upper()}"
            self.send("Input.dispatchKeyEvent", type="keyDown", key=ch, code=code,
                      text=ch, windowsVirtualKeyCode=ord(ch.upper()))
            self.send("Input.dispatchKeyEvent", type="keyUp", key=ch, code=code,
                      windowsVirtualKeyCode=ord(ch.upper()))
        time.sleep(0.2)

    def type_text(self, text):
        for ch in text:
            self.send("Input.dispatchKeyEvent", type="keyDown", key=ch, text=ch)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=ch)
        time.sleep(0.3)

    def press_return(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter",
                      windowsVirtualKeyCode=13)
        time.sleep(0.3)

    def press_ctrl(self, letter):
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, modifiers=2, key=letter,
                      code=f"Key{letter.upper()}", windowsVirtualKeyCode=ord(letter.upper()))
        time.sleep(0.3)

    def history(self):
        """The history window's rows, opened with Ctrl+H: lists of cells."""
        self.press_ctrl("h")
        return self.history_rows()

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))
        print("  screenshot:", path)


@contextlib.contextmanager
def chromium(display=None, flags=()):
    """Chromium headless, as a tablet whose taps arrive as touches; or, on
    the X display given, in a window of DESKTOP_WINDOW's size, used with a
    mouse. flags: more of Chromium's command-line flags."""
    profile = tempfile.mkdtemp(prefix="vantor-web-test-")
    if display is None:
        how, env = ["--headless", *flags], None
    else:
        # Without the bar that warns of --no-sandbox, the page has the room a
        # player's window gives it.
        how = ["--window-position=0,0", "--window-size=%d,%d" % DESKTOP_WINDOW, "--test-type"]
        env = dict(os.environ, DISPLAY=display)
    browser = subprocess.Popen(
        CHROMIUM + how + [f"--user-data-dir={profile}", "--remote-debugging-port=0",
                          "--remote-debugging-address=127.0.0.1", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        port_file = pathlib.Path(profile) / "DevToolsActivePort"
        for _ in range(300):
            if port_file.exists() and port_file.read_text().count("\n") >= 1:
                break
            time.sleep(0.1)
        port = port_file.read_text().splitlines()[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
            targets = json.load(r)
        page = Page(next(t for t in targets if t["type"] == "page")["webSocketDebuggerUrl"])
        if display is None:
            # A tablet's screen: taps arrive as touches.
            page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.send("Page.enable")
        page.send("Runtime.enable")
        yield page
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def virtual_screen():
    """Xvfb on a display number of its own choosing; yields ":N"."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24",
         "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    try:
        if not number:
            raise Failure("Xvfb did not start")
        yield ":" + number
    finally:
        xvfb.terminate()
        xvfb.wait(10)


class Mouse:
    """The X server's own pointer and keyboard, driven with xdotool, on the
    page of a Chromium window."""

    def __init__(self, page, display):
        self.page = page
        self.env = dict(os.environ, DISPLAY=display)
        self.offset = None
        self.at = None

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def find_offset(self):
        """Where the page's top left lies on the X screen, below the
        browser's toolbar: what a mouse move inside it reports."""
        self.page.js("window.addEventListener('pointermove', e => { window.vantorOffset = "
                     "[e.screenX - e.clientX, e.screenY - e.clientY]; }, {capture: true})")
        self.xdotool("mousemove", "--sync", "600", "500")
        self.xdotool("mousemove", "--sync", "640", "520")
        self.at = ["640", "520"]
        self.offset = self.page.wait_for("window.vantorOffset", "a mouse move on the page", 10)
        print("  the page's top left on the screen:", self.offset)

    def click(self, name):
        """Moves the pointer to the widget named name, as Page.centre finds
        it, and clicks the left button there."""
        self.click_at(name, *self.page.centre(name))

    def click_page(self, selector):
        """Clicks the middle of the page element the CSS selector finds."""
        self.click_at(selector, *self.page.element_centre(selector))

    def click_at(self, what, x, y):
        ratio = self.page.js("window.devicePixelRatio")
        at = [str(round((self.offset[0] + x) * ratio)), str(round((self.offset[1] + y) * ratio))]
        # A move to where the pointer already is never reports its arrival:
        # xdotool's --sync would wait out its own time limit.
        if at == self.at:
            self.xdotool("click", "1")
        else:
            self.xdotool("mousemove", "--sync", *at, "click", "1")
            self.at = at
        print(f"  click {what} at {at[0]},{at[1]}")
        # Longer than a double click, so the next click is one of its own.
        time.sleep(0.6)

    def type(self, text):
        self.xdotool("type", "--delay", "100", text)
        print(f"  typed {text!r}")
        time.sleep(0.3)

    def key(self, *keys):
        self.xdotool("key", *keys)
        print("  keys", " ".join(keys))
        time.sleep(0.3)


def test_one_module(page, url, web):
    print("One module for both programs")
    wasm = sorted(p.name for p in web.glob("*.wasm"))
    check(len(wasm) == 1, f"the site holds one .wasm ({wasm})")
    loaded = {}
    for program in ("Broadside", "Helmplot"):
        page.open(url + program + ".html", TABLET)
        loaded[program] = page.js("performance.getEntriesByType('resource').map(e => e.name)"
                                  ".filter(n => n.endsWith('.wasm'))")
    check(loaded["Broadside"] == loaded["Helmplot"] == [url + wasm[0]],
          f"both pages load {wasm[0]} ({loaded})")


def check_pad_layout(page, what):
    """The pad shows, every key of at least 48 CSS pixels, and the window,
    at the page's scale, lies whole inside the screen beside the pad."""
    check(page.js("!document.getElementById('pad').hidden"), f"{what}: the number pad shows")
    keys = page.js("Array.from(document.querySelectorAll('#pad button')).map(b => {"
                   "const r = b.getBoundingClientRect(); return [b.dataset.key, r.width, r.height];})")
    small = [k for k in keys if k[1] < 48 or k[2] < 48]
    check(len(keys) == 14 and not small,
          f"{what}: 14 keys, each at least 48 x 48 CSS pixels ({small or 'all'})")
    screen = page.rect("#screen")
    pad = page.rect("#pad")
    scale = page.js("vantorScale")
    width, height = (page.js(f"Number(document.body.dataset.{d})") for d in ("windowWidth", "windowHeight"))
    right = screen["left"] + width * scale
    bottom = screen["top"] + height * scale
    below = page.js("document.body.classList.contains('pad-below')")
    print(f"  {what}: scale {scale}, pad {'below' if below else 'beside'} the window")
    check(right <= screen["right"] + 0.5 and bottom <= screen["bottom"] + 0.5 and
          right <= page.js("innerWidth") and bottom <= page.js("innerHeight") and
          (pad["top"] >= bottom - 0.5 if below else pad["left"] >= right - 0.5),
          f"{what}: the window ({width * scale:.0f} x {height * scale:.0f}) fits whole beside the pad")


def pad_types(page, box, keys, expected, what):
    """Taps the pad's keys, the text box `box` focused; checks its text and
    that the focus stays in Qt's text input, which asks for no keyboard."""
    page.click(box)
    focused = page.focused_element()
    for key in keys:
        page.tap_pad(key)
    check(page.text(box) == expected, f"{what}: {box} reads {expected!r} ({page.text(box)!r})")
    check(page.focused_element() == focused and focused is not None and focused[0] == "INPUT"
          and focused[2] == "none",
          f"{what}: the focus stays in Qt's text input, asking for no keyboard ({focused})")


def test_pad_sizes(page, url, out):
    orders = (DATA / "BMDOrdersData.txt").read_text(encoding="latin-1").splitlines()
    for name, size in SCREENS.items():
        print(f"Helmplot with the number pad, {name} {size['width']} x {size['height']}")
        page.open(url + "Helmplot.html", size)
        check_pad_layout(page, name)
        # A Basic result, its sector typed on the pad (a slip put right with
        # the backspace key), and Enter pressed on it.
        pad_types(page, "txtSector", ["5", "3", "Backspace"], "5", name)
        page.tap_pad("Enter")
        roll = page.text("txtDieRoll")
        check(roll in [str(d) for d in range(1, 11)] and
              page.text("txtOrders") == orders[(5 - 1) * 20 + int(roll) - 1],
              f"{name}: Enter on the pad gives the shipped orders for sector 5, roll {roll}")
        page.screenshot(out / f"helmplot-pad-{name}.png")


def check_storage(page, expected, what):
    """The page asked the browser to keep its storage for good, and its bar
    tells the player the answer: nothing where granted, that the history
    lasts this visit only where refused. expected: the answer the browser
    must give, or None where either will do."""
    kept = page.wait_for("typeof window.vantorStoragePersisted === 'boolean' && "
                         "[vantorStoragePersisted]", "the answer to the page's storage request", 20)[0]
    # One line a part: the data files, then the storage where refused.
    status = page.js("Array.from(document.querySelectorAll('#status span'))"
                     ".map(s => s.textContent)")
    told = status[1:] == ["History kept for this visit only"]
    print(f"  {what}: storage kept for good: {kept}; the bar reads {status!r}")
    check(told != kept and (expected is None or kept == expected),
          f"{what}: the storage is {'kept' if kept else 'refused'} and the bar "
          f"{'does not say' if kept else 'says'} the history is kept for this visit only")


def test_storage_kept(page, url):
    print("Storage kept for good")
    # Chromium keeps the storage of a site that is installed or much used
    # for good when it asks; a fresh profile's site is neither, so the test
    # grants it as Chromium would to such a site, before any page opens.
    page.send("Browser.grantPermissions", origin=url.rstrip("/"), permissions=["durableStorage"])
    page.open(url + "Helmplot.html", TABLET)
    check_storage(page, True, "Chromium, granted")


def test_wake_lock(page, url):
    print("Screen wake lock")
    if not page.js("'wakeLock' in navigator"):
        print("  this Chromium has no Screen Wake Lock API: nothing to take")
        return
    # Headless, Chromium asks the page's permission first. A grant takes
    # the place of those before it: durable storage stays granted.
    page.send("Browser.grantPermissions", origin=url.rstrip("/"),
              permissions=["wakeLockScreen", "durableStorage"])
    page.open(url + "Helmplot.html", TABLET)
    check(page.wait_for("window.vantorWakeLock && !vantorWakeLock.released && vantorWakeLock.type",
                        "the wake lock", 10) == "screen",
          "the page holds a screen wake lock")


def test_broadside(page, url, out):
    print("Broadside")
    page.open(url + "Broadside.html", TABLET)
    page.screenshot(out / "broadside-tablet.png")
    # A heavy cruiser firing at a destroyer at medium range, factor 8.
    page.click("optFiringShip_1")
    page.click("optTargetShip_3")
    page.click("optRange_1")
    page.click("txtGunPower")
    page.type("8")
    check(page.text("txtGunPower") == "8", "the factor reads 8 as typed")
    page.click("cmdDrawCard")
    shown = drawn_card(page)
    check(shown in card_results("CAData.txt", 6, 1),
          f"the draw {shown} is a card of the shipped CAData.txt")
    page.screenshot(out / "broadside-drawn-tablet.png")

    print("Broadside's factor typed on the number pad")
    page.open(url + "Broadside.html", TABLET)
    check_pad_layout(page, "tablet")
    page.click("optFiringShip_1")
    page.tap_pad("5")
    check(page.text("txtGunPower") == "",
          "a pad key with an option focused, not a text box, types nothing")
    page.click("optTargetShip_3")
    page.click("optRange_1")
    pad_types(page, "txtGunPower", ["1", "2", "Backspace", "Backspace", "8"], "8", "tablet")
    page.tap_pad("Enter")
    shown = drawn_card(page)
    check(shown in card_results("CAData.txt", 6, 1),
          f"Enter on the pad draws {shown}, a card of the shipped CAData.txt")
    page.screenshot(out / "broadside-pad-tablet.png")
    page.open(url + "Broadside.html", PHONE)
    page.screenshot(out / "broadside-phone.png")


def own_files_message(page):
    return page.wait_for("(function(){const b = vantorModule.vantorMessageBoxes();"
                         "return b.length ? b : null;})()", "a message box", 20)


def pick_files(page, paths):
    document = page.send("DOM.getDocument")
    node = page.send("DOM.querySelector", nodeId=document["root"]["nodeId"],
                     selector="#own-data-files")
    page.send("DOM.setFileInputFiles", nodeId=node["nodeId"], files=[str(p) for p in paths])


def test_helmplot(page, url, out, scratch):
    print("Helmplot")
    page.open(url + "Helmplot.html", TABLET)
    page.screenshot(out / "helmplot-tablet.png")
    page.click("cmdGet")
    check(page.boxes() == [{"title": "Data Missing", "text":
          "You must enter a valid Battle Movement Display zone number."}],
          "Get Result with no sector shows the \"Data Missing\" box")
    page.screenshot(out / "helmplot-data-missing-tablet.png")
    page.press_return()
    check(page.boxes() == [], "OK closes the box")

    orders = (DATA / "BMDOrdersData.txt").read_text(encoding="latin-1").splitlines()
    page.click("txtSector")
    page.type("5")
    page.click("cmdGet")
    roll = page.text("txtDieRoll")
    print("  rolled:", roll, "orders:", page.text("txtOrders"))
    check(roll in [str(d) for d in range(1, 11)], f"the die roll {roll} is 1 to 10")
    # Sector 5, Light ships, that roll.
    check(page.text("txtOrders") == orders[(5 - 1) * 20 + int(roll) - 1],
          "the orders are the shipped table's for sector 5, Light ships, that roll")
    # The faces the pages carry as files in the module's data, not Qt's
    # own DejaVu Sans: the Arial-metric ones the windows were laid out for.
    for name, family in (("txtDieRoll", "Liberation Sans Narrow"), ("txtOrders", "Liberation Sans"),
                         ("txtSector", "Liberation Sans")):
        check(page.font_family(name) == family,
              f"{name} is drawn in {family} (found {page.font_family(name)})")
    page.screenshot(out / "helmplot-result-tablet.png")

    print("Helmplot's history after the page is opened again")
    rows = page.history()
    check(any(orders[(5 - 1) * 20 + int(roll) - 1] in row for row in rows),
          "the history shows the result")
    page.screenshot(out / "helmplot-history-tablet.png")
    page.click_page("#history")
    time.sleep(0.5)
    check(page.text("tblHistory") is None and page.text("cmdGet") is not None,
          "the page's History button closes the history, back to the window")
    page.click_page("#history")
    check(page.wait_for("vantorModule.vantorWidgetText('tblHistory')",
                        "the history again", 20),
          "and opens it again")
    page.click_page("#history")
    # The rows reach the browser's storage in the background.
    time.sleep(1)
    page.open(url + "Helmplot.html", TABLET)
    again = page.history()
    check(again[:len(rows)] == rows and "— started again —" in again[len(rows)],
          "the rows of before come back above a \"— started again —\" row")
    page.open(url + "Helmplot.html", TABLET)

    print("Helmplot with own data files")
    broken = scratch / "broken" / "BMDHexData.txt"
    broken.parent.mkdir()
    broken.write_text("1\n2\n3\n")
    pick_files(page, [broken])
    check(own_files_message(page) == [{"title": "Helmplot", "text":
          "/own-data/BMDHexData.txt has only 3 lines; it needs 340, one for each "
          "sector, ship size and die roll."}],
          "a broken own file is refused with the loader's message")
    page.press_return()
    check(page.js("Object.keys(localStorage).filter(k => k.includes('OwnDataFiles')).length") == 0,
          "nothing is stored")
    # The status's first line tells which data files serve (a second one
    # may say the history is kept for this visit only).
    check(page.js("document.querySelector('#status span').textContent") == "Shipped sample data",
          "the shipped data stay in use")

    own = scratch / "own" / "BMDOrdersData.txt"
    own.parent.mkdir()
    mine = list(orders)
    for roll_ in range(1, 11):
        mine[(5 - 1) * 20 + roll_ - 1] = f"Own orders {roll_}"
    own.write_bytes(("\r\n".join(mine) + "\r\n").encode("latin-1"))
    pick_files(page, [own])
    page.wait_for("document.querySelector('#status span').textContent === 'Your own data files' && "
                  "!!window.vantorModule", "the reload with own files")
    page.wait_running()
    page.click("txtSector")
    page.type("5")
    page.click("cmdGet")
    roll = page.text("txtDieRoll")
    check(page.text("txtOrders") == f"Own orders {roll}",
          "after the reload the orders come from the player's own file")
    page.click_page("#shipped-data")
    page.wait_for("document.querySelector('#status span').textContent === 'Shipped sample data'",
                  "the reload with the shipped files")
    page.wait_running()
    page.click("txtSector")
    page.type("5")
    page.click("cmdGet")
    roll = page.text("txtDieRoll")
    check(page.text("txtOrders") == orders[(5 - 1) * 20 + int(roll) - 1],
          "\"Use the shipped data files\" brings back the shipped table")


def test_offline(page, url, stop, size=TABLET):
    print("Offline")
    # Every file in the service worker's cache first.
    page.wait_for("navigator.serviceWorker.controller !== null", "the service worker", 60)
    page.js("caches.keys().then(async names => { const c = await caches.open(names.find("
            "n => n.startsWith('vantor-'))); window.vantorCached = (await c.keys()).length; })",
            await_promise=True)
    cached = page.js("window.vantorCached")
    check(cached and cached >= 15, f"the service worker keeps every file ({cached})")
    page.js("caches.keys().then(async names => { const c = await caches.open(names.find("
            "n => n.startsWith('vantor-'))); window.vantorCachedWasm = (await c.keys())"
            ".map(r => r.url).filter(u => u.endsWith('.wasm')).length; })", await_promise=True)
    check(page.js("window.vantorCachedWasm") == 1, "it keeps one copy of the module's .wasm")
    stop()
    with contextlib.suppress(OSError):
        urllib.request.urlopen(url, timeout=2)
        raise Failure("the server still answers")
    for program in ("Helmplot", "Broadside"):
        page.open(url + program + ".html", size)
        check(page.text("cmdGet" if program == "Helmplot" else "cmdDrawCard") is not None,
              f"{program} opens offline")


def new_build(web, scratch):
    """A copy of the site as the next build makes it: the module's .js
    changed, so under a new name, the pages naming it, and the service
    worker a new version with the new list. Returns its folder, the old and
    new names and the new version."""
    site = scratch / "next-build"
    shutil.copytree(web, site)
    old = next(site.glob("TableAids-*.js"))
    text = old.read_text(encoding="utf-8") + "\n// the next build\n"
    digest = hashlib.sha256(text.encode("utf-8")).hexdigest()[:12]
    new = old.with_name(f"TableAids-{digest}.js")
    new.write_text(text, encoding="utf-8")
    old.unlink()
    for changed in [*site.glob("*.html"), site / "service-worker.js"]:
        changed.write_text(changed.read_text(encoding="utf-8").replace(old.name, new.name),
                           encoding="utf-8")
    worker = site / "service-worker.js"
    version = re.search(r'const version = "([0-9a-f]+)"', worker.read_text(encoding="utf-8")).group(1)
    worker.write_text(worker.read_text(encoding="utf-8").replace(version, digest), encoding="utf-8")
    return site, old.name, new.name, digest


def test_new_build(page, url, web, scratch):
    print("A new build")
    # The pages were last opened offline, from the cache: now the server is
    # back with the next build, and the player opens a page once.
    site, old_js, new_js, version = new_build(web, scratch)
    port = int(url.rstrip("/").rsplit(":", 1)[1])
    with serve(site, port):
        for program in ("Broadside", "Helmplot"):
            page.open(url + program + ".html", TABLET)
            page.wait_for(f"document.querySelector('script[src=\"{new_js}\"]') !== null",
                          f"{program}'s page of the next build")
            page.wait_running()
            loaded = page.js("JSON.stringify(performance.getEntriesByType('resource')"
                             ".map(e => e.name.split('/').pop()).filter(n => n.startsWith('TableAids-')))")
            check(new_js in loaded and old_js not in loaded,
                  f"{program} opened once runs the next build's module ({loaded})")
        # The new worker installs beside the page, then takes over and
        # drops the old cache.
        page.wait_for("caches.keys().then(names => { window.vantorCaches = "
                      "names.filter(n => n.startsWith('vantor-')).join(); }), "
                      f"window.vantorCaches === 'vantor-{version}'",
                      "the new build's cache, and no other", 60)
        page.js(f"caches.open('vantor-{version}').then(async c => {{ window.vantorCachedJs = "
                "(await c.keys()).map(r => r.url.split('/').pop()).filter(n => n.startsWith('TableAids-')"
                " && n.endsWith('.js')); })", await_promise=True)
        check(page.js("window.vantorCachedJs") == [new_js],
              f"the service worker keeps the next build's files only ({page.js('window.vantorCachedJs')})")


def test_desktop_mouse(web, out):
    print("A desktop player's mouse, in a window of %d x %d on a virtual X screen" % DESKTOP_WINDOW)
    orders = (DATA / "BMDOrdersData.txt").read_text(encoding="latin-1").splitlines()
    with virtual_screen() as display, serve(web) as (url, _), chromium(display) as page:
        mouse = Mouse(page, display)
        page.open(url + "Broadside.html")
        print("  Broadside at scale", page.js("vantorScale"))
        # A fresh profile, nothing granted: the page is refused, and play
        # goes on below.
        check_storage(page, False, "Chromium, not granted")
        mouse.find_offset()
        # Options in each of the three frames, across the window.
        picks = ["optFiringShip_3", "optTargetShip_2", "optRange_2"]
        for name in picks:
            mouse.click(name)
        mouse.click("txtGunPower")
        mouse.type("8")
        check(page.text("txtGunPower") == "8", "the factor reads 8 as typed")
        picked = [page.text(name) for name in picks]
        # Ten presses of DRAW; a Reshuffle card stops the deck until the
        # player presses Shuffle, as the rules say.
        shuffles = 0
        for _ in range(10):
            mouse.click("cmdDrawCard")
            if page.text("lblReshuffle") is not None:
                mouse.click("cmdShuffle")
                shuffles += 1
        page.screenshot(out / "broadside-mouse-desktop.png")
        rows = page.history()
        for row in rows:
            print("  row:", row)
        draws = [row for row in rows if row[1] == "Draw"]
        pressed = [row for row in rows if row[1] == "Shuffle (pressed)"]
        check(len(draws) == 10 and all(row[2:6] == picked + ["8"] for row in draws) and
              len(pressed) == shuffles,
              f"10 draws in the history, each of {picked} at factor 8, and {shuffles} "
              f"shuffle(s) after a Reshuffle card ({len(draws)} draws, {len(pressed)} shuffles)")

        page.open(url + "Helmplot.html")
        print("  Helmplot at scale", page.js("vantorScale"))
        mouse.click("txtSector")
        mouse.type("5")
        check(page.text("txtSector") == "5", "the sector reads 5 as typed")
        for _ in range(10):
            mouse.click("cmdGet")
        page.screenshot(out / "helmplot-mouse-desktop.png")
        rows = page.history()
        for row in rows:
            print("  row:", row)
        # Sector 5, Light ships, each row's roll.
        check(len(rows) == 10 and all(row[2] == "5" and row[10] in [str(d) for d in range(1, 11)] and
                                      row[11] == orders[(5 - 1) * 20 + int(row[10]) - 1]
                                      for row in rows),
              f"10 results in the history, each the shipped orders for sector 5 and its roll ({len(rows)} rows)")
        # A message box stands in the middle of the screen, not at its top
        # left as the window does.
        mouse.click_page("#history")
        check(page.text("tblHistory") is None, "the page's History button closes the history")
        mouse.click("txtSector")
        mouse.key("ctrl+a", "BackSpace")
        mouse.click("cmdGet")
        check(page.boxes() == [{"title": "Data Missing", "text":
              "You must enter a valid Battle Movement Display zone number."}],
              "Get Result with no sector shows the \"Data Missing\" box")
        mouse.click("qt_msgbox_buttonbox")
        check(page.boxes() == [], "a click on its OK closes it")

        check(page.js("document.getElementById('pad').hidden"), "the number pad is hidden for a mouse")
        show_pad(page, mouse.click_page, "desktop")
        mouse.click("txtSector")
        for key in ("4", "Enter"):
            mouse.click_page(f'#pad button[data-key="{key}"]')
        check(page.text("txtSector") == "4" and page.text("txtDieRoll") in [str(d) for d in range(1, 11)],
              "clicked pad keys type the sector and Enter gets a result")
        page.screenshot(out / "helmplot-pad-desktop.png")


def show_pad(page, click_page=None, name=None):
    """Shows the number pad, hidden for a mouse until the bar's button
    shows it (the choice is remembered), with click_page (the page's own
    pointer, or a real mouse's). Where the window then no longer fits, the
    page starts again at a scale that fits."""
    if page.js("document.getElementById('pad').hidden"):
        before = page.js("vantorScale")
        started = page.js("performance.timeOrigin")
        (click_page or page.click_page)("#pad-toggle")
        with contextlib.suppress(Failure):
            page.wait_for(f"performance.timeOrigin !== {started}", "the page to start again", 5)
        page.wait_running()
        print(f"  the bar's button shows the pad; the scale went from {before} to {page.js('vantorScale')}")
    check_pad_layout(page, name or page.name)


def watch_pointers(page):
    """From now on the page notes the kind of every pointer pressed on it."""
    page.js("(window.vantorPointers = [], addEventListener('pointerdown', "
            "e => vantorPointers.push(e.pointerType), {capture: true}))")


def check_pointers(page, what):
    kinds = sorted(set(page.js("window.vantorPointers")))
    check(kinds == [page.pointer], f"{what}: every press reached the page as a {page.pointer} ({kinds})")


def open_to_play(page, url, program):
    """Opens the program's page, checks its storage answer, shows the pad
    and starts noting the pointers; returns what the checks are of."""
    what = f"{page.name}, {program} with a {page.pointer}"
    page.open(url + program + ".html")
    check_storage(page, page.storage_granted, what)
    show_pad(page)
    watch_pointers(page)
    return what


def play_broadside(page, url, out):
    what = open_to_play(page, url, "Broadside")
    # A heavy cruiser firing at a destroyer at medium range, the factor
    # typed on the pad (a slip put right with its backspace key).
    picks = ["optFiringShip_1", "optTargetShip_3", "optRange_1"]
    for name in picks:
        page.click(name)
    page.click("txtGunPower")
    for key in ("1", "Backspace", "8"):
        page.tap_pad(key)
    check(page.text("txtGunPower") == "8", f"{what}: the factor reads 8 as typed on the pad")
    picked = [page.text(name) for name in picks]
    page.click("cmdDrawCard")
    shown = drawn_card(page)
    check(shown in card_results("CAData.txt", 6, 1),
          f"{what}: DRAW shows {shown}, a card of the shipped CAData.txt")
    page.screenshot(out / f"broadside-{page.name.lower()}-{page.pointer}.png")
    page.click_page("#history")
    draws = [row for row in page.history_rows() if row[1] == "Draw"]
    print("  row:", draws[-1] if draws else None)
    check(draws and draws[-1][2:6] == picked + ["8"] and tuple(draws[-1][8:10]) == shown,
          f"{what}: the history shows the draw, of {picked} at factor 8")
    check_pointers(page, what)


def play_helmplot(page, url, out):
    what = open_to_play(page, url, "Helmplot")
    page.click("txtSector")
    for key in ("5", "3", "Backspace"):
        page.tap_pad(key)
    check(page.text("txtSector") == "5", f"{what}: the sector reads 5 as typed on the pad")
    page.click("cmdGet")
    roll, orders = page.text("txtDieRoll"), page.text("txtOrders")
    check(roll in [str(d) for d in range(1, 11)] and orders == shipped_orders(5, int(roll)),
          f"{what}: Get Result gives the shipped orders for sector 5, roll {roll}")
    page.screenshot(out / f"helmplot-{page.name.lower()}-{page.pointer}.png")
    page.click_page("#history")
    rows = page.history_rows()
    print("  row:", rows[-1] if rows else None)
    check(rows and rows[-1][2] == "5" and rows[-1][10:12] == [roll, orders],
          f"{what}: the history shows the result")
    check_pointers(page, what)


# The table the pages join, as the headless Broadside device knows it
# (table/fault_tests/seat.h): its name and passphrase; the one-computer
# broker of packaging/mosquitto/, which asks no password.
TABLE = "Friday"
TABLE_PASSPHRASE = "Three ships at dawn"
TABLE_BROKER = "ws://localhost:8080/"
TABLE_DEVICE_PLAYER = "Bob"


def network_interfaces():
    """The interfaces of this process's network namespace (/proc/self/net,
    unlike /sys, is always this namespace's)."""
    lines = pathlib.Path("/proc/self/net/dev").read_text().splitlines()[2:]
    return sorted(line.split(":")[0].strip() for line in lines)


class TableDevice:
    """The other player at the page's table: a headless Linux Broadside
    device (table_fault_device, VANTOR_TABLE_DEVICE) that opens a sitting
    on the broker, checks every result it receives, and draws on request.
    Its output, a line per event, is read as it comes."""

    def __init__(self, folder):
        binary = os.environ.get("VANTOR_TABLE_DEVICE")
        if not binary or not os.access(binary, os.X_OK):
            raise Failure(f"no table device to play against (VANTOR_TABLE_DEVICE={binary!r})")
        self.lines = []
        self.process = subprocess.Popen(
            [binary, TABLE_BROKER, TABLE_DEVICE_PLAYER, str(folder), "open"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait_line(self, pattern, what, timeout=60):
        """The first line of the device's that matches pattern (a regular
        expression), waited for (bounded)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in list(self.lines):
                match = re.fullmatch(pattern, line)
                if match:
                    return match
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise Failure(f"the table device did not say {what} ({pattern}); it said: {self.lines}")

    def ask(self, other):
        """A draw of the device's own, once other answers its requests: its k."""
        self.process.stdin.write(f"ask {other}\n")
        self.process.stdin.flush()
        return int(self.wait_line(r"asked (\d+)", "that it asked", 90).group(1))

    def stop(self):
        with contextlib.suppress(OSError):
            self.process.stdin.close()
        end_process(self.process)


@contextlib.contextmanager
def table_broker_and_device():
    """A mosquitto from the project's one-computer configuration on
    ws://localhost:8080, and the headless device at a sitting of its own
    there; yields the device. Refuses to start unless the test runs in a
    network namespace with only loopback (scripts/web.sh puts it in one):
    Debian's mosquitto listens on every interface it finds."""
    if network_interfaces() != ["lo"]:
        raise Failure("the table's broker runs only in a network namespace with only loopback "
                      f"(interfaces: {network_interfaces()})")
    work = pathlib.Path(tempfile.mkdtemp(prefix="vantor-web-table-"))
    log = open(work / "broker.log", "w")
    broker = subprocess.Popen(["mosquitto", "-c", str(ROOT / "packaging" / "mosquitto" /
                                                      "try-one-computer.conf")],
                              stdout=log, stderr=subprocess.STDOUT)
    device = None
    try:
        for _ in range(100):
            with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", 8080), 1):
                break
            time.sleep(0.1)
        else:
            raise Failure("mosquitto did not listen on 8080: " + output_tail(work / "broker.log"))
        (work / "device").mkdir()
        device = TableDevice(work / "device")
        sitting = device.wait_line(r"ready (\S+)", "that it is ready").group(1)
        print(f"  a headless Broadside device, {TABLE_DEVICE_PLAYER}, opened the sitting "
              f"{sitting} of the table {TABLE!r} on {TABLE_BROKER}")
        yield device
    finally:
        if device:
            device.stop()
        end_process(broker)
        log.close()
        shutil.rmtree(work, ignore_errors=True)


def tap_in(page, name, across):
    """Taps the widget named name at its middle height, across CSS pixels
    from its left (from its right where negative)."""
    x, y = page.js(
        f"(function(){{const r = vantorModule.vantorWidgetRect({json.dumps(name)});"
        "const c = document.getElementById('qtscreen').getBoundingClientRect();"
        f"const across = {across} < 0 ? r.width * vantorScale + {across} : {across};"
        "return [c.left + r.x * vantorScale + across, c.top + (r.y + r.height / 2) * vantorScale];})()")
    page.tap(x, y)
    time.sleep(0.6)


def table_row(page, first, player, check):
    """The history's row whose first cell after the time is first, of the
    player, in the check state given; or None. The history must show."""
    header = page.wait_for("vantorModule.vantorWidgetText('tblHistory')", "the history", 20)
    columns = header.splitlines()[0].split("\t")
    if "Player" not in columns or "Check" not in columns:
        return None
    player_at, check_at = columns.index("Player"), columns.index("Check")
    for row in page.history_rows():
        if row[1] == first and row[player_at] == player and row[check_at] == check:
            return row
    return None


def check_status_fits(page, what):
    """Each line of the bar's status shows whole, cut short nowhere."""
    lines = page.js("Array.from(document.querySelectorAll('#status span'))"
                    ".map(s => [s.textContent, s.scrollWidth <= s.clientWidth + 1])")
    check(lines and all(fits for _, fits in lines),
          f"{what}: the bar's status shows whole ({lines})")


def check_saved_log(page, what, player):
    """Chromium: the Table dialog's Save the Table's Log, tapped, downloads
    the page's log (kept in the browser's storage) under its own name, and
    the checking command (VANTOR_TABLE_CHECK) passes it with the table's
    passphrase."""
    command = os.environ.get("VANTOR_TABLE_CHECK")
    if not command or not os.access(command, os.X_OK):
        raise Failure(f"no checking command to run (VANTOR_TABLE_CHECK={command!r})")
    with tempfile.TemporaryDirectory() as folder:
        page.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        page.click_page("#table")
        page.wait_for("vantorModule.vantorWidgetRect('cmdTableSaveLog')",
                      "the Table dialog's Save the Table's Log", 20)
        page.click("cmdTableSaveLog")
        saved = pathlib.Path(folder) / f"{TABLE} {player} broadside.jsonl"
        for _ in range(100):
            if saved.exists() and not list(pathlib.Path(folder).glob("*.crdownload")):
                break
            time.sleep(0.1)
        check(saved.exists(), f"{what}: Save the Table's Log downloads {saved.name} "
                              f"(the folder holds {os.listdir(folder)})")
        checked = subprocess.run(
            [command, "--data", str(ROOT / "data"), str(saved)],
            env={**os.environ, "VANTOR_TABLE_PASSPHRASE": TABLE_PASSPHRASE},
            capture_output=True, text=True, timeout=60)
        check(checked.returncode == 0,
              f"{what}: the checking command passes the downloaded log "
              f"({checked.stdout.strip()} {checked.stderr.strip()})")
        print(f"  the log saved from the dialog, {saved.name}, checks:",
              checked.stdout.strip().replace("\n", " / ")[:200])
        page.send("Browser.setDownloadBehavior", behavior="default")
        page.click("cmdTableClose")


def play_at_table(page, url, out, player, size=None, wake_lock=False):
    """The page joins the device's table through the bar's Table… button,
    typing the dialog's boxes on the keyboard; draws with taps (the factor
    on the number pad), which the device checks; then sees the device's
    draw checked in its history, with the Player and Check columns; and
    leaves. page.pointer is the pointer played with."""
    what = f"{page.name} at a table with a {page.pointer}"
    print(f"{page.name}: Broadside at a table with a headless Linux device, played with a {page.pointer}")
    with table_broker_and_device() as device:
        page.open(url + "Broadside.html", size)
        show_pad(page)
        watch_pointers(page)
        page.click_page("#table")
        page.wait_for("vantorModule.vantorWidgetRect('dlgTable')", "the Table dialog", 20)
        for box, text in (("txtTableBroker", TABLE_BROKER), ("txtTableName", TABLE),
                          ("txtTablePlayer", player), ("txtTablePassphrase", TABLE_PASSPHRASE)):
            page.click(box)
            # A box of the dialog takes words: the tablet's own keyboard
            # comes up there, the pad having no letters.
            focused = page.focused_element()
            check(focused is not None and focused[0] == "INPUT" and focused[2] != "none",
                  f"{what}: {box} lets the system keyboard come ({focused})")
            page.type_text(text)
            typed = page.text(box)
            check(typed == text, f"{what}: {box} reads {typed!r} as typed")
        page.click("cmdTableJoin")
        names = ", ".join(sorted([player, TABLE_DEVICE_PLAYER]))
        status = page.wait_for(
            "(function(){const t = vantorModule.vantorWidgetText('lblTableStatus');"
            f"return t && t.includes('Its fingerprint is') && t.includes('At the table: {names}.') && t;}})()",
            "the dialog to show the table's fingerprint and both players", 60)
        print("  the dialog says:", status.replace("\n", " / "))
        bar = page.js("document.getElementById('status').textContent")
        check("keep this page in front" in bar, f"{what}: the bar says the page must stay in front ({bar!r})")
        check(page.js("document.getElementById('own-data').hidden"),
              f"{what}: at a table the bar offers no other data files")
        if wake_lock:
            check(page.js("!!(window.vantorWakeLock && !vantorWakeLock.released)"),
                  f"{what}: the page holds its screen wake lock")
        check_status_fits(page, what)
        page.screenshot(out / f"table-dialog-{page.name.lower()}.png")
        page.click("cmdTableClose")

        # A heavy cruiser firing at a destroyer at medium range, factor 8
        # on the pad, as alone; DRAW once the table lets this device ask.
        picks = ["optFiringShip_1", "optTargetShip_3", "optRange_1"]
        for name in picks:
            page.click(name)
        page.click("txtGunPower")
        focused = page.focused_element()
        check(focused is not None and focused[2] == "none",
              f"{what}: the window's own box takes the pad, asking for no keyboard ({focused})")
        page.tap_pad("8")
        check(page.text("txtGunPower") == "8", f"{what}: the factor reads 8 as typed on the pad")
        picked = [page.text(name) for name in picks]
        page.wait_for("vantorModule.vantorWidgetRect('cmdDrawCard').enabled", "DRAW to be enabled", 60)
        time.sleep(1)
        page.click("cmdDrawCard")
        k = int(device.wait_line(rf"accepted {player} (\d+)", f"that it checked {player}'s draw",
                                 60).group(1))
        print(f"  the device checked the page's draw {k}")
        shown = drawn_card(page)
        check(shown in card_results("CAData.txt", 6, 1),
              f"{what}: DRAW shows {shown}, a card of the shipped CAData.txt")

        # The device's own draw, checked by the page.
        theirs = device.ask(player)
        device.wait_line(rf"accepted {TABLE_DEVICE_PLAYER} {theirs}", "that its draw is in", 60)
        page.click_page("#history")
        row = None
        for _ in range(80):
            row = table_row(page, "Draw", TABLE_DEVICE_PLAYER, "Checked")
            if row:
                break
            time.sleep(0.25)
        check(row is not None, f"{what}: the device's draw {theirs} shows in the history as checked")
        own = table_row(page, "Draw", player, "Checked")
        check(own is not None and own[2:6] == picked + ["8"],
              f"{what}: the page's own draw shows in the history as checked ({own})")
        print("  rows:", own, row, sep="\n    ")
        # The table's columns stand at the right end, as a player scrolls
        # to them: taps on the scroll bar's track, right of its handle.
        for _ in range(4):
            tap_in(page, "qt_scrollarea_hcontainer", -60)
        check_status_fits(page, what)
        page.screenshot(out / f"table-history-{page.name.lower()}.png")
        page.click_page("#history")
        check_pointers(page, what)
        if isinstance(page, Page):
            check_saved_log(page, what, player)

        # The page closed at the table and opened again: it asks, never
        # joins silently, and once joined again its log, kept in the
        # browser, gives the table's rows back with their checks.
        page.open(url + "Broadside.html", size)
        asked = page.wait_for(
            "(function(){const t = vantorModule.vantorWidgetText('lblTableStatus');"
            "return t && t.includes('was at the table') && t;})()",
            "the Table dialog to ask whether to join again", 20)
        print("  opened again, the dialog says:", asked)
        # The passphrase is not remembered unless the player asks for that.
        check(page.text("txtTablePassphrase") == "",
              f"{what}: the dialog opened again forgot the passphrase")
        page.click("txtTablePassphrase")
        page.type_text(TABLE_PASSPHRASE)
        page.click("cmdTableJoin")
        page.wait_for("(vantorModule.vantorWidgetText('lblTableStatus') || '')"
                      f".includes('At the table: {names}.')", "the page to be at the table again", 60)
        page.click("cmdTableClose")
        page.click_page("#history")
        back = []
        for _ in range(80):
            back = [table_row(page, "Draw", p, "Checked") for p in (player, TABLE_DEVICE_PLAYER)]
            if all(back):
                break
            time.sleep(0.25)
        check(all(back), f"{what}: after the page opened again, both draws show checked ({back})")
        page.click_page("#history")

        page.click_page("#table")
        page.click("cmdTableLeave")
        page.wait_for("(vantorModule.vantorWidgetText('lblTableStatus') || '').includes('has left')",
                      "the dialog to say the device left", 20)
        bar = page.js("document.getElementById('status').textContent")
        check("in front" not in bar, f"{what}: away from the table the bar says nothing of it ({bar!r})")
        # The goodbye, which waits for the browser to keep the log, is at
        # the broker (retained, on its plain MQTT listener on loopback).
        goodbye = subprocess.run(
            ["mosquitto_sub", "-h", "127.0.0.1", "-p", "1884", "-C", "1", "-W", "10",
             "-t", f"vantor/{TABLE}/{player}/+/broadside/leave"],
            capture_output=True, text=True, timeout=30)
        check(goodbye.returncode == 0 and goodbye.stdout.strip(),
              f"{what}: the page's goodbye reached the broker ({goodbye.stdout.strip()[:60]!r})")
        page.click("cmdTableClose")
        # Away from the table, the page opened again asks nothing.
        time.sleep(1)
        page.open(url + "Broadside.html", size)
        time.sleep(2)
        check(page.js("vantorModule.vantorWidgetRect('dlgTable')") is None,
              f"{what}: after leaving, the page opened again does not ask to join")
        check(not any(line.startswith("refused") for line in device.lines),
              f"{what}: the device refused nothing ({device.lines})")


def test_https_page(web, out, scratch):
    """A page served over https asked for a ws:// broker on another host:
    the browser would refuse the connection without a word, so the Table
    dialog says why before joining, and nothing connects."""
    print("A page served over https, asked for a ws:// broker elsewhere")
    with serve_https(web, scratch) as url, \
            chromium(flags=["--ignore-certificate-errors"]) as page:
        page.open(url + "Broadside.html", TABLET)
        check(page.js("location.protocol") == "https:", "the page is served over https")
        page.click_page("#table")
        for box, text in (("txtTableBroker", "ws://broker.example:8080/"),
                          ("txtTableName", TABLE), ("txtTablePlayer", "Carol")):
            page.click(box)
            page.type_text(text)
        page.click("cmdTableJoin")
        said = page.wait_for("vantorModule.vantorWidgetText('lblTableStatus')",
                             "the dialog's answer", 20)
        print("  the dialog says:", said)
        check("wss://" in said and "https" in said,
              "the dialog says an https page reaches only wss:// brokers")
        page.screenshot(out / "table-https-refusal.png")
        bar = page.js("document.getElementById('status').textContent")
        check("in front" not in bar, f"the page did not sit down at a table ({bar!r})")


def test_engine(start, web, out):
    """Both pages in another engine, in a window on a virtual X screen,
    played with each pointer the engine's driver delivers; then offline.
    WebKitGTK's web process now and then aborts as the first page draws, on
    a drawing shader of its own that its Skia fails to compile ("integer is
    too large: 255"): where the browser's own process crashed, the output
    says so and the engine starts again, in a fresh profile, once."""
    try:
        play_engine(start, web, out)
    except BrowserCrashed as crash:
        print(f"  {crash}\n  The browser's own process crashed: it starts again, once")
        play_engine(start, web, out)


def play_engine(start, web, out):
    with virtual_screen() as display, serve(web) as (url, stop), \
            start(display, DESKTOP_WINDOW) as page:
        print(f"{page.version}, in a window of {DESKTOP_WINDOW[0]} x {DESKTOP_WINDOW[1]}"
              " on a virtual X screen")
        if page.pointers == ("mouse",):
            print(f"  {page.name}'s driver has no touch pointer that reaches the page as one:"
                  " played with the mouse only")
        try:
            for pointer in page.pointers:
                page.pointer = pointer
                play_broadside(page, url, out)
                play_helmplot(page, url, out)
            play_at_table(page, url, out, page.name)
            if page.js("'serviceWorker' in navigator"):
                test_offline(page, url, stop, size=None)
            else:
                print(f"  {page.name} has no service worker here: the pages cannot open offline, "
                      "and that is not checked")
        except Failure:
            # What the page showed when it failed, for whoever reads the log.
            with contextlib.suppress(Failure, OSError):
                page.screenshot(out / f"failed-{page.name.lower()}.png")
            raise


def main():
    web = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "web").resolve()
    out = ROOT / "build" / "web-test"
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("failed-*.png"):
        old.unlink()
    start = time.monotonic()
    try:
        with tempfile.TemporaryDirectory() as scratch, serve(web) as (url, stop), \
                chromium() as page:
            test_storage_kept(page, url)
            test_one_module(page, url, web)
            test_wake_lock(page, url)
            test_broadside(page, url, out)
            test_pad_sizes(page, url, out)
            test_helmplot(page, url, out, pathlib.Path(scratch))
            # A tablet's finger at a table, the tablet held upright, where
            # the bar is narrowest.
            page.name, page.pointer = "Chromium", "touch"
            play_at_table(page, url, out, "Chromium", SCREENS["tablet-portrait"],
                          wake_lock=page.js("'wakeLock' in navigator"))
            test_offline(page, url, stop)
            test_new_build(page, url, web, pathlib.Path(scratch))
        with tempfile.TemporaryDirectory() as scratch:
            test_https_page(web, out, pathlib.Path(scratch))
        test_desktop_mouse(web, out)
        times = {"Chromium": time.monotonic() - start}
        for name, engine in (("WebKit", webkit), ("Firefox", firefox)):
            began = time.monotonic()
            test_engine(engine, web, out)
            times[name] = time.monotonic() - began
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print(f"Browser test passed in {time.monotonic() - start:.0f} s ("
          + ", ".join(f"{name} {seconds:.0f} s" for name, seconds in times.items()) + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main())
