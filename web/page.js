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

  const canvas = document.getElementById("qtcanvas");
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  function show(text) {
    loading.textContent = text;
    loading.hidden = false;
  }

  const qtLoader = QtLoader({
    canvasElements: [canvas],
    showLoader: function () { show("Loading " + program + "…"); },
    showCanvas: function () { loading.hidden = true; return canvas; },
    showExit: function (crashed) {
      show(crashed ? program + " stopped. Reload the page to start it again."
                   : program + " has ended. Reload the page to start it again.");
    },
    showError: function () { show(program + " cannot run in this browser."); },
    environment: { QT_SCALE_FACTOR: String(scale) },
  });
  window.vantorLoader = qtLoader;
  qtLoader.loadEmscriptenModule(program);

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
    const module = qtLoader.module();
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
    const module = qtLoader.module();
    if (!module) return;
    module.vantorForgetOwnDataFiles();
    location.reload();
  });

  // The history, which a keyboard opens with Ctrl+H; a tablet has none.
  const history = document.getElementById("history");
  history.addEventListener("click", function () {
    const module = qtLoader.module();
    if (!module) return;
    history.setAttribute("aria-pressed", String(module.vantorToggleHistory()));
  });

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
})();
