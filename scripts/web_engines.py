# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""The browser test's pages in any engine: what it reads and plays on a page
whichever browser shows it (BrowserPage), the pages in WebKitGTK's
MiniBrowser through WebKitWebDriver (classic W3C WebDriver over HTTP) and in
Firefox ESR through its built-in WebDriver BiDi, and the checks of a draw
and a result against the shipped data files. Chromium's page, over the
DevTools protocol, is in web_test.py. Each browser runs in a fresh profile
of its own, removed when it ends; none is ever downloaded.
"""

import base64
import contextlib
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websocket  # python3-websocket

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"


class Failure(Exception):
    pass


class BrowserCrashed(Failure):
    """The browser's own process that showed the page died under it."""


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("  ok:", what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class BrowserPage:
    """A page of the site in a browser, whichever engine shows it. An
    engine's class gives js() (a JavaScript expression's value in the page,
    as JSON carries it; a promise's once settled where await_promise is
    set), open(url) (opens the page and waits for the program to run),
    tap(x, y) (a pointer pressed and lifted at that point of the page, in
    CSS pixels), type_text(text) (keys pressed) and screenshot(path); console() the page's last console
    lines where the engine lets them be read. The rest reads and plays the
    page through those, alike in every engine."""

    def js(self, expression, await_promise=False):
        raise NotImplementedError

    def open(self, url, size=None):
        raise NotImplementedError

    def tap(self, x, y):
        raise NotImplementedError

    def type_text(self, text):
        """Types the text on the keyboard, as a tablet's own keyboard does,
        into what has the focus."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def console(self):
        return ""

    def wait_for(self, expression, what, timeout=90):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.js(expression)
            except Failure:
                value = None
            if value:
                return value
            time.sleep(0.25)
        raise Failure(f"timed out waiting for {what}; the page said:\n" + self.console())

    def wait_running(self):
        self.wait_for("window.vantorModule && "
                      "typeof vantorModule.vantorWidgetRect === 'function'",
                      "the program to run")

    def module_call(self, call):
        return self.js(f"vantorModule.{call}")

    def centre(self, name):
        """Where on the page, in CSS pixels, a player taps the widget named
        name: its middle, an option's circle, or the one button of a message
        box's buttons (at their right end, 30 pixels in)."""
        across = ("8" if name.startswith("opt") else
                  "r.width - 30" if name == "qt_msgbox_buttonbox" else "r.width / 2")
        found = self.wait_for(
            f"(function(){{const r = vantorModule.vantorWidgetRect({json.dumps(name)});"
            "if (!r) return null; const c = document.getElementById('qtscreen')"
            f".getBoundingClientRect(); return [c.left + (r.x + {across}) * vantorScale,"
            " c.top + (r.y + r.height / 2) * vantorScale];})()", f"widget {name}", 20)
        return found

    def click(self, name):
        """Taps the widget."""
        x, y = self.centre(name)
        self.tap(x, y)
        # Longer than a double tap, so the next tap is a tap of its own.
        time.sleep(0.6)

    def element_centre(self, selector):
        """The middle of the page element the CSS selector finds."""
        return self.js(f"(function(){{const r = document.querySelector({json.dumps(selector)})"
                       ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];})()")

    def click_page(self, selector):
        """Taps the page element the CSS selector finds."""
        self.tap(*self.element_centre(selector))

    def rect(self, selector):
        """The page element's {left, top, right, bottom, width, height}."""
        return self.js(f"(function(){{const r = document.querySelector({json.dumps(selector)})"
                       ".getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right,"
                       " bottom: r.bottom, width: r.width, height: r.height};})()")

    def tap_pad(self, key):
        """Taps the number pad's key."""
        self.click_page(f'#pad button[data-key="{key}"]')
        time.sleep(0.3)

    def focused_element(self):
        """What has the page's focus: its tag, id and input mode."""
        return self.js("(function(){const e = document.activeElement;"
                       "return e ? [e.tagName, e.id, e.inputMode || ''] : null;})()")

    def history_rows(self):
        """The rows of the history window, once it shows: lists of cells."""
        text = self.wait_for("vantorModule.vantorWidgetText('tblHistory')",
                             "the history window", 20)
        # Tab-separated: the header line, then a line per row.
        return [line.split("\t") for line in text.splitlines()[1:]]

    def text(self, name):
        return self.module_call(f"vantorWidgetText({json.dumps(name)})")

    def font_family(self, name):
        return self.module_call(f"vantorWidgetFontFamily({json.dumps(name)})")

    def boxes(self):
        return self.module_call("vantorMessageBoxes()")


def card_results(file_name, rows, column):
    """Every (hull boxes, special text) that a card of the file gives at the
    column, whatever the row."""
    lines = (DATA / file_name).read_text(encoding="latin-1").splitlines()
    results = set()
    for card in range(30):
        block = lines[card * (rows + 1):(card + 1) * (rows + 1)]
        for row in block[:rows]:
            results.add((row.split(",")[column].strip(), block[rows]))
    return results


def drawn_card(page):
    """(hull boxes, special text) of the card just drawn; a Reshuffle card
    stops the deck until Shuffle is pressed, and the next card is drawn.
    Destroyer at medium range: the second column of CAData.txt's six rows."""
    if page.text("lblReshuffle") is not None:
        page.click("cmdShuffle")
        page.click("cmdDrawCard")
    shown = (page.text("txtHullBoxes"), page.text("txtSpecial"))
    print("  drawn:", shown)
    return shown


def shipped_orders(sector, roll):
    """The orders the shipped BMDOrdersData.txt gives a Basic result for Light
    ships in the sector at the die roll."""
    orders = (DATA / "BMDOrdersData.txt").read_text(encoding="latin-1").splitlines()
    return orders[(sector - 1) * 20 + roll - 1]


def pointer_press(kind, x, y):
    """A WebDriver action sequence (classic and BiDi take the same): a
    pointer of the kind ("mouse", "touch") pressed and lifted at x, y of the
    page's viewport."""
    return {"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}


def key_presses(text):
    """A WebDriver action sequence (classic and BiDi take the same): each
    character of the text pressed and released on the keyboard."""
    actions = []
    for ch in text:
        actions += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
    return {"type": "key", "id": "keyboard", "actions": actions}


def output_tail(path, lines=30):
    """The last lines a browser printed, for a failure's message."""
    try:
        text = pathlib.Path(path).read_text(encoding="utf-8", errors="replace")
    except OSError:
        return "    (nothing)"
    return "\n".join("    " + line for line in text.splitlines()[-lines:]) or "    (nothing)"


def end_process(process):
    """Ends a browser or driver started in a process group of its own, and
    whatever it started in that group and left behind."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(10)
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(process.pid, signal.SIGKILL)


class WebKitPage(BrowserPage):
    """A page in WebKitGTK's MiniBrowser, over WebKitWebDriver's HTTP
    endpoint (classic W3C WebDriver)."""

    name = "WebKit"
    # WebKitGTK's driver hands a touch pointer's actions to the page as a
    # mouse's (pointerType "mouse"), so a finger cannot be played there.
    pointers = ("mouse",)
    # WebKitGTK leaves its Storage API (navigator.storage) off unless the
    # browser built on it turns it on: the page's request may find none.
    storage_granted = None

    def __init__(self, address, output, recorder):
        self.address = address
        self.output = output
        self.recorder = recorder
        self.session = None
        self.pointer = "mouse"
        self.version = ""

    def request(self, method, path, body=None):
        """A WebDriver command; returns its value, raises its error."""
        route = "/session" + (f"/{self.session}" if self.session else "") + path
        url = self.address + route
        data = json.dumps(body if body is not None else {}).encode() if method == "POST" else None
        request = urllib.request.Request(url, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            body = error.read().decode("utf-8", errors="replace")
            try:
                value = json.loads(body).get("value", {})
            except ValueError:
                value = {"error": error.code, "message": body}
            raise Failure(f"WebKitWebDriver {method} {route}: {value.get('error')}: "
                          f"{value.get('message')}") from None
        except OSError as error:
            raise Failure(f"WebKitWebDriver {method} {route}: {error}") from None

    def start(self, window):
        value = self.request("POST", "", {"capabilities": {"alwaysMatch": {
            "browserName": "MiniBrowser",
            "webkitgtk:browserOptions": {
                "binary": MINIBROWSER,
                # Each page starts by keeping its console lines, which
                # the driver cannot read, where console() does.
                "args": ["--automation", f"--user-script-at-start={self.recorder}"]}}}})
        self.session = value["sessionId"]
        self.version = "WebKitGTK " + value["capabilities"].get("browserVersion", "")
        self.request("POST", "/window/rect", {"width": window[0], "height": window[1]})

    def js(self, expression, await_promise=False):
        # The driver awaits a returned promise, wanted or not.
        return self.request("POST", "/execute/sync",
                            {"script": f"return ({expression});", "args": []})

    def open(self, url, size=None):
        if size is not None:
            raise Failure("WebKit opens a page at its window's size, no other")
        self.request("POST", "/url", {"url": url})
        self.wait_running()

    def tap(self, x, y):
        self.request("POST", "/actions", {"actions": [pointer_press(self.pointer, x, y)]})
        self.request("DELETE", "/actions")

    def type_text(self, text):
        self.request("POST", "/actions", {"actions": [key_presses(text)]})
        self.request("DELETE", "/actions")
        time.sleep(0.3)

    def screenshot(self, path):
        path.write_bytes(base64.b64decode(self.request("GET", "/screenshot")))
        print("  screenshot:", path)

    def console(self):
        try:
            lines = self.js("window.vantorConsole || []")
        except Failure as failure:
            lines = [str(failure)]
        return "\n".join("    " + line for line in lines)


# Keeps a page's last console lines and uncaught errors in
# window.vantorConsole, from the document's start.
CONSOLE_RECORDER = """(function () {
  const lines = window.vantorConsole = [];
  function keep(line) { lines.push(line); if (lines.length > 40) lines.shift(); }
  for (const level of ["log", "info", "warn", "error", "debug"]) {
    const original = console[level];
    console[level] = function (...args) {
      keep(args.map(String).join(" "));
      return original.apply(this, args);
    };
  }
  addEventListener("error", function (event) { keep(String(event.message)); });
  addEventListener("unhandledrejection", function (event) { keep(String(event.reason)); });
})();
"""


@contextlib.contextmanager
def webkit(display, window):
    """MiniBrowser in a window of the size given on the X display given,
    through WebKitWebDriver; yields its page. In automation mode MiniBrowser
    keeps its site data in memory; its other folders point into a fresh one,
    removed at the end."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="vantor-web-test-webkit-"))
    output = work / "output.txt"
    env = dict(os.environ, DISPLAY=display, HOME=str(work / "home"),
               XDG_CONFIG_HOME=str(work / "config"), XDG_CACHE_HOME=str(work / "cache"),
               XDG_DATA_HOME=str(work / "data"))
    port = free_port()
    with open(output, "wb") as out:
        driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}"], stdout=out,
                                  stderr=subprocess.STDOUT, env=env, start_new_session=True)
    recorder = work / "console.js"
    recorder.write_text(CONSOLE_RECORDER, encoding="utf-8")
    page = WebKitPage(f"http://127.0.0.1:{port}", output, recorder)
    try:
        deadline = time.monotonic() + 20
        while True:
            try:
                with urllib.request.urlopen(f"{page.address}/status", timeout=2) as answer:
                    if json.load(answer)["value"].get("ready"):
                        break
            except OSError:
                pass
            if driver.poll() is not None or time.monotonic() > deadline:
                raise Failure("WebKitWebDriver did not start; it printed:\n" + output_tail(output))
            time.sleep(0.1)
        try:
            page.start(window)
        except Failure as failure:
            raise Failure(f"WebKit did not start: {failure}; it printed:\n"
                          + output_tail(output)) from None
        try:
            yield page
        except Failure as failure:
            printed = output_tail(output)
            if "WebProcess CRASHED" in output.read_text(encoding="utf-8", errors="replace"):
                raise BrowserCrashed(f"{failure}\nWebKit's web process crashed; it printed:\n"
                                     f"{printed}") from None
            raise Failure(f"{failure}\nWebKit printed:\n{printed}") from None
    finally:
        if page.session:
            with contextlib.suppress(Failure, OSError):
                page.request("DELETE", "")
        end_process(driver)
        shutil.rmtree(work, ignore_errors=True)


class FirefoxPage(BrowserPage):
    """A page in Firefox over its WebDriver BiDi websocket."""

    name = "Firefox"
    pointers = ("mouse", "touch")
    # By the testing prefs below, as a player's yes to Firefox's prompt.
    storage_granted = True

    def __init__(self, ws):
        self.ws = ws
        self.next_id = 0
        self.events = []
        self.context = None
        self.pointer = "mouse"
        self.version = ""

    def send(self, method, **params):
        self.next_id += 1
        try:
            self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
            while True:
                message = json.loads(self.ws.recv())
                if message.get("id") == self.next_id:
                    break
                self.events.append(message)
        except (OSError, websocket.WebSocketException) as error:
            raise Failure(f"{method}: no answer from Firefox ({error!r})") from None
        if message.get("type") == "error":
            raise Failure(f"{method}: {message.get('error')}: {message.get('message')}")
        return message.get("result", {})

    def start(self):
        capabilities = self.send("session.new", capabilities={})["capabilities"]
        self.version = f"Firefox {capabilities.get('browserVersion', '')}"
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("session.subscribe", events=["log.entryAdded"])

    def js(self, expression, await_promise=False):
        # As JSON, as Chromium's returnByValue and WebDriver classic give it
        # (BiDi's own form types every value). Awaited, like WebDriver's.
        result = self.send("script.evaluate", target={"context": self.context},
                           expression=f"(async () => JSON.stringify(await ({expression})))()",
                           awaitPromise=True, resultOwnership="none")
        if result.get("type") == "exception":
            details = result.get("exceptionDetails", {})
            raise Failure(f"{expression}: {details.get('text', details)}")
        value = result["result"]
        return json.loads(value["value"]) if value.get("type") == "string" else None

    def open(self, url, size=None):
        if size is not None:
            raise Failure("Firefox opens a page at its window's size, no other")
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")
        self.wait_running()

    def tap(self, x, y):
        self.send("input.performActions", context=self.context,
                  actions=[pointer_press(self.pointer, x, y)])
        self.send("input.releaseActions", context=self.context)

    def type_text(self, text):
        self.send("input.performActions", context=self.context, actions=[key_presses(text)])
        self.send("input.releaseActions", context=self.context)
        time.sleep(0.3)

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        path.write_bytes(base64.b64decode(data))
        print("  screenshot:", path)

    def console(self):
        lines = [event["params"].get("text", "") for event in self.events
                 if event.get("method") == "log.entryAdded"]
        return "\n".join("    " + line for line in lines[-40:])


# Firefox as the test runs it: a fresh profile that never reaches the
# network. Anything not for the test's own server goes to a proxy where
# nothing listens, and the services that would call home, update, or fetch
# lists are off, so nothing waits on them and the output stays quiet.
FIREFOX_PREFS = {
    # The page's request to keep its storage for good is granted, as when a
    # player accepts Firefox's prompt.
    "dom.storageManager.prompt.testing": True,
    "dom.storageManager.prompt.testing.allow": True,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "127.0.0.1",
    "network.trr.mode": 5,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.predictor.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "services.settings.server": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.blocklist.enabled": False,
    "media.gmp-manager.updateEnabled": False,
    "browser.region.network.url": "",
    "browser.region.update.enabled": False,
    "geo.provider.network.url": "",
    "dom.push.connection.enabled": False,
    "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank",
    "browser.newtabpage.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.firstRunURL": "",
    "startup.homepage_welcome_url": "",
}


@contextlib.contextmanager
def firefox(display, window):
    """Firefox ESR in a window of the size given on the X display given, in
    a fresh profile, removed at the end; yields its page."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="vantor-web-test-firefox-"))
    profile = work / "profile"
    profile.mkdir()
    (profile / "user.js").write_text("".join(
        f"user_pref({json.dumps(name)}, {json.dumps(value)});\n"
        for name, value in FIREFOX_PREFS.items()), encoding="utf-8")
    output = work / "output.txt"
    env = dict(os.environ, DISPLAY=display, HOME=str(work / "home"),
               MOZ_CRASHREPORTER_DISABLE="1")
    with open(output, "wb") as out:
        browser = subprocess.Popen(
            [FIREFOX, "--no-remote", "--new-instance", "--profile", str(profile),
             "--remote-debugging-port=0", f"--width={window[0]}", f"--height={window[1]}",
             "about:blank"],
            stdout=out, stderr=subprocess.STDOUT, env=env, start_new_session=True)
    page = None
    try:
        # It names the port it took once it listens.
        deadline = time.monotonic() + 60
        while True:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)",
                              output.read_text(encoding="utf-8", errors="replace"))
            if found:
                break
            if browser.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"Firefox did not start (exit status {browser.poll()}); it printed:\n"
                              + output_tail(output))
            time.sleep(0.2)
        try:
            # Firefox refuses a websocket that names an origin.
            ws = websocket.create_connection(found.group(1).rstrip("/") + "/session",
                                             timeout=120, suppress_origin=True)
            page = FirefoxPage(ws)
            page.start()
        except (Failure, OSError, websocket.WebSocketException) as failure:
            raise Failure(f"Firefox did not start a WebDriver BiDi session: {failure}; "
                          "it printed:\n" + output_tail(output)) from None
        try:
            yield page
        except Failure as failure:
            raise Failure(f"{failure}\nFirefox printed:\n{output_tail(output)}") from None
    finally:
        if page is not None:
            with contextlib.suppress(Failure, OSError, websocket.WebSocketException):
                page.send("browser.close")
            with contextlib.suppress(OSError, websocket.WebSocketException):
                page.ws.close()
        end_process(browser)
        shutil.rmtree(work, ignore_errors=True)
