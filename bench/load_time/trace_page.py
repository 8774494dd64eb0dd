#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Where a page's load time goes, by hand: opens one page as run.py does
(same screen, throttling and servers), first visit then repeat visit, with
Chromium's performance trace recording the repeat visit (or the first, with
--first), and prints what the page's main thread did until the window was
drawn: its longest tasks, the time of each trace event kind, and, from the
sampling profiler, the functions that took the most time (named where the
module keeps its functions' names: bench/module_size/run.sh builds one).
Writes the whole trace, for DevTools' Performance panel, to TRACE_FILE.
PAGE is Broadside, Helmplot or, in the floor's folder that run.sh lays out
(build/load-time-floor), floor. Run it in the build root, where Chromium
is, with its files inside the project folder:

  scripts/build_root.sh /usr/bin/python3 bench/load_time/trace_page.py \
      build/web Broadside build/broadside-trace.json

Usage: bench/load_time/trace_page.py SITE_DIR PAGE TRACE_FILE [--first]
"""

import collections
import json
import pathlib
import sys
import urllib.request

# No __pycache__ beside the scripts: the source archive is made from the
# working tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import run  # noqa: E402  (the benchmark's servers and settings)

web_test = run.web_test
CATEGORIES = [
    "devtools.timeline", "disabled-by-default-devtools.timeline",
    "disabled-by-default-devtools.timeline.frame", "v8", "v8.wasm", "v8.execute",
    "disabled-by-default-v8.cpu_profiler", "blink", "blink.user_timing", "loading",
    "toplevel", "disabled-by-default-v8.compile", "ServiceWorker", "IndexedDB",
]


def record(page, url):
    """The trace's events while url opens, and the milliseconds to its
    window drawn."""
    page.send("Tracing.start", transferMode="ReportEvents",
              traceConfig={"includedCategories": CATEGORIES})
    drawn = run.drawn_after(page, url)
    page.ws.send(json.dumps({"id": 999999, "method": "Tracing.end"}))
    events = []
    while True:
        message = json.loads(page.ws.recv())
        if message.get("method") == "Tracing.dataCollected":
            events += message["params"]["value"]
        elif message.get("method") == "Tracing.tracingComplete":
            return events, drawn


def main_thread(events):
    """The renderer's main thread that ran the page: the one with the most
    script on it."""
    names = {(e["pid"], e["tid"]): e["args"]["name"] for e in events
             if e.get("ph") == "M" and e.get("name") == "thread_name"}
    busy = collections.Counter((e["pid"], e["tid"]) for e in events
                               if e.get("name") in ("FunctionCall", "EvaluateScript"))
    candidates = [t for t in busy if names.get(t) == "CrRendererMain"]
    return max(candidates, key=busy.__getitem__)


def profile_times(events, thread, start, end):
    """Self and total time (ms) per function from the sampling profiler's
    chunks of the main thread, for samples between start and end (trace
    microseconds)."""
    profile = next(e for e in events if e.get("name") == "Profile"
                   and (e["pid"], e["tid"]) == thread)
    time = profile["args"]["data"]["startTime"]
    names, parents = {}, {}
    self_time, total_time = collections.Counter(), collections.Counter()
    for e in events:
        if e.get("name") != "ProfileChunk" or e.get("id") != profile["id"]:
            continue
        data = e["args"]["data"]
        for node in data.get("cpuProfile", {}).get("nodes", []):
            frame = node["callFrame"]
            names[node["id"]] = frame.get("functionName") or frame.get("url") or "(anonymous)"
            if "parent" in node:
                parents[node["id"]] = node["parent"]
        for sample, delta in zip(data.get("cpuProfile", {}).get("samples", []),
                                 data.get("timeDeltas", [])):
            time += delta
            if not start <= time <= end:
                continue
            self_time[names.get(sample, "?")] += delta / 1000
            seen, node = set(), sample
            while node is not None:
                name = names.get(node, "?")
                if name not in seen:
                    total_time[name] += delta / 1000
                    seen.add(name)
                node = parents.get(node)
    return self_time, total_time


MIN_TASK_MS = 5
# The events inside a task that say what it did.
TELLING = ("FunctionCall", "TimerFire", "FireAnimationFrame", "EvaluateScript", "v8.wasm",
           "wasm.", "Paint", "Layout", "IDB", "ParseHTML", "UpdateLayoutTree", "MajorGC",
           "MinorGC", "Commit", "v8.compile")


def tasks(events, thread, start, end):
    """(start ms, length ms, a summary) of each of thread's top-level tasks
    between start and end (trace microseconds) at least MIN_TASK_MS long."""
    on_thread = sorted((e for e in events if (e.get("pid"), e.get("tid")) == thread
                        and e.get("ph") == "X" and start <= e["ts"] <= end),
                       key=lambda e: (e["ts"], -e.get("dur", 0)))
    task_end = -1
    for task in on_thread:
        if task["ts"] < task_end or task["name"] not in ("ThreadControllerImpl::RunTask",
                                                        "RunTask"):
            continue
        task_end = task["ts"] + task.get("dur", 0)
        if task.get("dur", 0) < MIN_TASK_MS * 1000:
            continue
        inside = collections.Counter()
        for e in on_thread:
            if (task["ts"] <= e["ts"] < task_end and e.get("dur", 0) >= MIN_TASK_MS * 500
                    and e["name"].startswith(TELLING)):
                data = e.get("args", {}).get("data", {})
                what = (data.get("functionName") or data.get("url", "").rsplit("/", 1)[-1]
                        if isinstance(data, dict) else "")
                inside[f"{e['name']} {what}".strip()] += e["dur"] / 1000
        yield ((task["ts"] - start) / 1000, task["dur"] / 1000,
               "; ".join(f"{name} {ms:.0f}" for name, ms in list(inside.items())[:6]))


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    site, name, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    first_only = "--first" in sys.argv[4:]
    with run.serve(site) as url, web_test.chromium() as tab:
        url += name + ".html" if not name.endswith(".html") else name
        port = tab.ws.sock.getpeername()[1]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/version") as answer:
            browser = web_test.Page(json.load(answer)["webSocketDebuggerUrl"])
        context = browser.send("Target.createBrowserContext")["browserContextId"]
        target = browser.send("Target.createTarget", url="about:blank",
                              browserContextId=context)["targetId"]
        page = web_test.Page(f"ws://127.0.0.1:{port}/devtools/page/{target}")
        run.prepare(page)
        if first_only:
            events, drawn = record(page, url)
        else:
            print(f"first visit {run.drawn_after(page, url):.0f} ms")
            page.wait_for("navigator.serviceWorker.controller !== null", "the service worker", 300)
            events, drawn = record(page, url)
    out.write_text(json.dumps({"traceEvents": events}))
    print(f"{'first' if first_only else 'repeat'} visit {drawn:.0f} ms; trace in {out}")

    thread = main_thread(events)
    navigation = min(e["ts"] for e in events if e.get("name") == "navigationStart"
                     and e.get("pid") == thread[0])
    end = navigation + drawn * 1000
    print(f"\nthe main thread's tasks of {MIN_TASK_MS} ms or more until the window was "
          "drawn (ms from the page's opening, length, and what ran in them):")
    for at, length, inside in tasks(events, thread, navigation, end):
        print(f"  {at:6.0f} {length:6.0f}  {inside}")
    off = collections.Counter()
    for e in events:
        if (e.get("ph") == "X" and e.get("pid") == thread[0] and e.get("tid") != thread[1]
                and navigation <= e["ts"] <= end):
            off[e["name"]] += e.get("dur", 0) / 1000
    print("\noff the main thread, in the page's process (compiling, the service worker):")
    for kind, ms in off.most_common(8):
        print(f"  {ms:7.1f} ms  {kind}")

    self_time, total_time = profile_times(events, thread, navigation, end)
    print("\nsampled self time per function:")
    for function, ms in self_time.most_common(30):
        print(f"  {ms:7.1f} ms  {function}")
    print("\nsampled total time per function (callees included):")
    for function, ms in total_time.most_common(60):
        print(f"  {ms:7.1f} ms  {function}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
