// The page around one program (Broadside.html, Helmplot.html): scales the
// program's window to the screen, starts it with Qt's loader, loads the
// player's own data files into it, and registers the service worker that
// keeps every file for use without a network.
(function () {
  "use strict";
  const body = document.body;
  const program = body.dataset.program;
  const windowWidth = Number(body.dataset.windowWidth);
  const windowHeight = Number(body.dataset.windowHeight);

  for (const link of document.querySelectorAll("#bar a.program")) {
    if (link.getAttribute("href") === program + ".html") link.classList.add("current");
  }

  const screenArea = document.getElementById("screen");
  // The window's scale in the area left beside the bar; a little room
  // around it for its shadow.
  function fittedScale() {
    const area = screenArea.getBoundingClientRect();
    return Math.min((area.width - 8) / windowWidth, (area.height - 8) / windowHeight);
  }
  // The bar goes above the screen or beside it, whichever leaves the window
  // larger: beside it on a phone in landscape.
  body.classList.remove("side");
  const above = fittedScale();
  body.classList.add("side");
  const beside = fittedScale();
  if (above >= beside) body.classList.remove("side");
  // Qt reads the factor once, as it starts; two decimals are plenty.
  const scale = Math.max(0.5, Math.floor(Math.max(above, beside) * 100) / 100);
  window.vantorScale = scale;

  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  function show(text) {
    loading.textContent = text;
    loading.hidden = false;
  }

  // The running program, once its main window is up: its bindings
  // (vantorUseOwnDataFiles, vantorToggleHistory, ...) are functions on it.
  // Also window.vantorModule, where the browser test reads the window.
  let module = null;
  let ended = false;
  // The program's build names its start function vantorEntry (CMake's
  // QT_WASM_EXPORT_NAME), the same for both programs.
  const config = {
    qt: {
      entryFunction: window.vantorEntry,
      containerElements: [document.getElementById("qtscreen")],
      environment: { QT_SCALE_FACTOR: String(scale) },
      onLoaded: function () { loading.hidden = true; },
      onExit: function (exit) {
        ended = true;
        module = null;
        window.vantorModule = null;
        show(exit.crashed ? program + " stopped. Reload the page to start it again."
                          : program + " has ended. Reload the page to start it again.");
      },
    },
  };
  qtLoad(config).then(function (instance) {
    if (ended) return;
    // Qt's loader gives no instance when the program's start ends by
    // unwinding, as a program that runs on does; emscripten's instance is
    // the configuration object itself.
    module = instance || config;
    window.vantorModule = module;
  }, function () {
    show(program + " cannot run in this browser.");
  });

  // The player's own data files: kept by the program once its loader has
  // accepted them. The program says which set serves as it starts; the page
  // only offers the way back.
  const shipped = document.getElementById("shipped-data");
  window.vantorShowDataFiles = function (ownInUse) {
    shipped.hidden = !ownInUse;
    status.textContent = ownInUse ? "Your own data files" : "Shipped sample data";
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
      status.textContent = "Your own data files: starting again…";
      location.reload();
    }
  });
  shipped.addEventListener("click", function () {
    if (!module) return;
    module.vantorForgetOwnDataFiles();
    location.reload();
  });

  // The history, which a keyboard opens with Ctrl+H; a tablet has none.
  const history = document.getElementById("history");
  history.addEventListener("click", function () {
    if (!module) return;
    history.setAttribute("aria-pressed", String(module.vantorToggleHistory()));
  });

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
})();
