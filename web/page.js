// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The page around one program (Broadside.html, Helmplot.html): lays out the
// bar, the program's window and the number pad and scales the window to the
// space left, starts the program with Qt's loader, types the pad's keys into
// it, keeps the screen awake, loads the player's own data files into it, and
// registers the service worker that keeps every file for use without a
// network.
(function () {
  "use strict";
  const body = document.body;
  const program = body.dataset.program;
  const windowWidth = Number(body.dataset.windowWidth);
  const windowHeight = Number(body.dataset.windowHeight);

  for (const link of document.querySelectorAll("#bar a.program")) {
    if (link.getAttribute("href") === program + ".html") link.classList.add("current");
  }

  // The number pad: shown where the pointer is a finger, else on request
  // (the bar's button); a player's choice is kept for the next visit.
  const pad = document.getElementById("pad");
  const padButton = document.getElementById("pad-toggle");
  const padChoice = "vantor-number-pad";
  function storedPadChoice() {
    try {
      return localStorage.getItem(padChoice);
    } catch (error) {
      return null;
    }
  }
  function storePadChoice(shown) {
    try {
      localStorage.setItem(padChoice, shown ? "shown" : "hidden");
    } catch (error) {
      // A private window may keep nothing: the choice holds for this visit.
    }
  }
  const stored = storedPadChoice();
  let padShown = stored ? stored === "shown" : matchMedia("(pointer: coarse)").matches;

  const screenArea = document.getElementById("screen");
  // The window's scale in the area left beside the bar and the pad; a
  // little room around it for its shadow.
  function fittedScale() {
    const area = screenArea.getBoundingClientRect();
    return Math.min((area.width - 8) / windowWidth, (area.height - 8) / windowHeight);
  }
  // The pad stands beside the window, below it when the screen is held
  // upright; the bar goes above the screen or beside it, whichever leaves
  // the window larger (beside it on a phone in landscape without the pad).
  // Returns the window's scale.
  function arrange() {
    pad.hidden = !padShown;
    padButton.setAttribute("aria-pressed", String(padShown));
    body.classList.toggle("pad-below", padShown && innerHeight > innerWidth);
    body.classList.remove("side");
    const above = fittedScale();
    body.classList.add("side");
    const beside = fittedScale();
    if (above >= beside) body.classList.remove("side");
    return Math.max(above, beside);
  }
  // Qt reads the factor once, as it starts; two decimals are plenty.
  const scale = Math.max(0.5, Math.floor(arrange() * 100) / 100);
  window.vantorScale = scale;
  // A tablet turned the other way up: the pad moves below the window or
  // beside it, the window keeping its scale.
  addEventListener("resize", arrange);

  const loading = document.getElementById("loading");
  // The bar's status: which data files serve, and, where the browser will
  // not keep the history, that it lasts only this visit.
  const status = document.getElementById("status");
  const statusParts = { dataFiles: "", storage: "", table: "", tableNews: "" };
  // Each part on a line of its own, so that the bar never grows a row
  // (the window's scale is set once, as it starts): cut short with an
  // ellipsis where the bar is narrow, whole in the tooltip. At a table its
  // two lines are the table's: that the page must stay in front, and the
  // table's news.
  function showStatus(part, text) {
    statusParts[part] = text;
    const lines = (statusParts.table
      ? [statusParts.table, statusParts.tableNews]
      : [statusParts.dataFiles, statusParts.storage]).filter(Boolean);
    status.replaceChildren(...lines.map(function (line) {
      const span = document.createElement("span");
      span.textContent = line;
      return span;
    }));
    status.title = lines.join("\n");
  }
  function show(text) {
    loading.textContent = text;
    loading.hidden = false;
  }

  // The running program, once its main window is up: its bindings
  // (vantorTypePadKey, vantorToggleHistory, ...) are functions on it.
  // Also window.vantorModule, where the browser test reads the window.
  let module = null;
  let ended = false;
  // Both pages load the one module (web/main.cpp), whose start function is
  // vantorEntry (CMake's QT_WASM_EXPORT_NAME); the start argument names the
  // program to run.
  const config = {
    arguments: [program],
    qt: {
      entryFunction: window.vantorEntry,
      containerElements: [document.getElementById("qtscreen")],
      environment: { QT_SCALE_FACTOR: String(scale) },
      onLoaded: function () { loading.hidden = true; },
      onExit: function (exit) {
        ended = true;
        module = null;
        window.vantorModule = null;
        releaseWakeLock();
        show(exit.crashed ? program + " stopped. Reload the page to start it again."
                          : program + " has ended. Reload the page to start it again.");
      },
    },
  };
  // The service worker fetches every file of the site to keep it: only
  // once the program runs, so that on a first visit its downloads leave
  // the network to the program's own.
  function registerServiceWorker() {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
  }
  if (typeof window.vantorEntry !== "function") {
    // The module did not arrive (a network that failed mid-way): a reload
    // fetches the whole set again.
    show(program + " could not be loaded. Reload the page to try again.");
    registerServiceWorker();
  } else {
    qtLoad(config).then(function (instance) {
      registerServiceWorker();
      keepHistory();
      if (ended) return;
      // Qt's loader gives no instance when the program's start ends by
      // unwinding, as a program that runs on does; emscripten's instance is
      // the configuration object itself.
      module = instance || config;
      window.vantorModule = module;
      keepSystemKeyboardAway();
      module.vantorWatchTable();
    }, function () {
      registerServiceWorker();
      show(typeof WebAssembly === "object"
        ? program + " could not be loaded. Reload the page to try again."
        : program + " cannot run in this browser.");
    });
  }

  // Qt takes the keys of its text boxes from a hidden input element of its
  // own, which a tap into a box focuses, and a tablet then slides its
  // keyboard up over half the window. With the pad showing, that input
  // asks for no keyboard; without it the system keyboard comes as before.
  // A box of a dialog (the Table dialog's addresses and names) takes
  // words, which the pad has no keys for: the system keyboard comes up
  // there, the pad still typing its digits.
  function keepSystemKeyboardAway() {
    const words = module !== null && module.vantorFocusTakesWords();
    for (const input of document.querySelectorAll("body > input")) {
      input.inputMode = padShown && !words ? "none" : "";
    }
  }
  // Qt focuses its input as a tap puts a box in focus, before or after the
  // tap's end: looked at then, and again once Qt has had the tap's end
  // (which it keeps from the page's own handlers).
  document.addEventListener("focusin", function (event) {
    if (event.target instanceof HTMLInputElement && event.target.parentElement === body) {
      keepSystemKeyboardAway();
    }
  });
  for (const kind of ["pointerup", "touchend", "mouseup"]) {
    screenArea.addEventListener(kind, function () {
      setTimeout(keepSystemKeyboardAway, 0);
    }, { capture: true, passive: true });
  }

  // A pad key types into the program's focused text box through the
  // program's binding, as a keyboard would. The tap must leave the focus
  // where it is, so the key acts on the press and the browser's own
  // handling of the press (focus, the system keyboard, a double tap's zoom)
  // is cancelled.
  for (const key of pad.querySelectorAll("button")) {
    key.addEventListener("pointerdown", function (event) {
      event.preventDefault();
      if (event.button !== 0 || !module) return;
      module.vantorTypePadKey(key.dataset.key);
    });
    for (const kind of ["mousedown", "touchstart"]) {
      key.addEventListener(kind, function (event) { event.preventDefault(); }, { passive: false });
    }
  }
  padButton.addEventListener("click", function () {
    padShown = !padShown;
    storePadChoice(padShown);
    keepSystemKeyboardAway();
    // The window keeps the scale Qt started with; where the pad leaves it
    // too little room, the page starts again at the scale that fits (the
    // day's history stays, as after any reload).
    if (arrange() < scale) location.reload();
  });

  // The screen stays on while the page is open and visible: a tablet on
  // the table would otherwise sleep between turns, and at a shared table a
  // page that sleeps or goes to the background cannot answer the other
  // players' requests (they then see that they wait for this player). The browser lets the
  // lock go whenever the page is hidden, so it is taken again when the page
  // shows. Where there is no such lock, or the browser refuses it, play
  // goes on and nothing is said.
  let wakeLock = null;
  async function keepScreenAwake() {
    if (!("wakeLock" in navigator) || wakeLock || ended ||
        document.visibilityState !== "visible") return;
    try {
      const lock = await navigator.wakeLock.request("screen");
      wakeLock = lock;
      window.vantorWakeLock = lock;
      lock.addEventListener("release", function () {
        if (wakeLock === lock) wakeLock = null;
      });
    } catch (error) {
      wakeLock = null;
    }
  }
  function releaseWakeLock() {
    if (wakeLock) wakeLock.release().catch(function () {});
    wakeLock = null;
  }
  document.addEventListener("visibilitychange", keepScreenAwake);
  keepScreenAwake();

  // The history is in the page's storage, which a browser may clear when
  // the disk runs low, or after days without a visit, unless it keeps the
  // site's storage for good: asked for once the program runs. A browser
  // that refuses, or keeps nothing at all (a private window), leaves play
  // as it is; the status tells the player the history lasts only this
  // visit. window.vantorStoragePersisted holds the answer for the test.
  const onlyThisVisit = "History kept for this visit only";
  async function keepHistory() {
    let kept = false;
    try {
      kept = await navigator.storage.persisted() ||
             await navigator.storage.persist();
    } catch (error) {
      kept = false;  // no storage manager, or no storage at all
    }
    window.vantorStoragePersisted = kept;
    showStatus("storage", kept ? "" : onlyThisVisit);
  }

  // The player's own data files: kept by the program once its loader has
  // accepted them. The program says which set serves as it starts; the page
  // only offers the way back.
  const shipped = document.getElementById("shipped-data");
  const ownData = document.getElementById("own-data");
  let ownDataInUse = false;
  let atTableNow = false;
  window.vantorShowDataFiles = function (ownInUse) {
    ownDataInUse = ownInUse;
    shipped.hidden = !ownInUse || atTableNow;
    showStatus("dataFiles", ownInUse ? "Your own data files" : "Shipped sample data");
  };

  const input = document.getElementById("own-data-files");
  input.addEventListener("change", async function () {
    const files = Array.from(input.files);
    input.value = "";
    if (files.length === 0 || !module) return;
    const picked = await Promise.all(files.map(async function (file) {
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    }));
    // The program checks them with its own loader; a refusal shows its
    // message box and changes nothing. Accepted files serve from the next
    // start, as on a computer.
    if (module.vantorUseOwnDataFiles(picked)) {
      showStatus("dataFiles", "Your own data files: starting again…");
      location.reload();
    }
  });
  shipped.addEventListener("click", function () {
    if (!module) return;
    module.vantorForgetOwnDataFiles();
    location.reload();
  });

  // The shared table: the bar's button opens the Table dialog, which a
  // computer opens from the right-click menu. At a table the bar says that
  // the page must stay in front, and shows the table's news (a computer
  // shows it in the window's title).
  const table = document.getElementById("table");
  table.addEventListener("click", function () {
    if (module) module.vantorOpenTable();
  });
  // At a table the player's own data files stay as they were at joining
  // (the table compares them), and loading others would start the page
  // again, away from the table: the bar leaves them out, which also gives
  // its status the room for the table's lines.
  const stayInFront = "At a table: keep this page in front";
  window.vantorShowTable = function (atTable, news) {
    atTableNow = atTable;
    ownData.hidden = atTable;
    shipped.hidden = atTable || !ownDataInUse;
    statusParts.tableNews = atTable ? news : "";
    showStatus("table", atTable ? stayInFront : "");
    if (atTable) keepScreenAwake();
  };

  // The history, which a keyboard opens with Ctrl+H; a tablet has none.
  const history = document.getElementById("history");
  history.addEventListener("click", function () {
    if (!module) return;
    history.setAttribute("aria-pressed", String(module.vantorToggleHistory()));
  });

})();
