// The page's first script, run before anything is laid out. It tells the
// stylesheet the device pixel ratio (the screen's whole factors are factors
// of device pixels) and keeps it current as the page is zoomed or moves to
// another display; it asks for the program's WebAssembly at once, so that
// the file arrives while the page is still being read; and, should the
// page's own script fail to start, it says why instead of leaving a blank
// screen. The build puts it into the page's head, the WebAssembly's file
// name in its data-program attribute.
(() => {
  const root = document.documentElement;
  root.classList.add("scripted");

  const followPixelRatio = () => {
    root.style.setProperty("--dpr", String(devicePixelRatio));
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", followPixelRatio, { once: true });
  };
  followPixelRatio();

  // Settles with { response } or { error }, never rejects: the page's script
  // explains failures once it runs.
  const file = document.currentScript.dataset.program;
  window.untersetzungDownload = location.protocol === "file:"
    ? Promise.resolve({ error: "file" })
    : fetch(file).then((response) => ({ file, response }), (error) => ({ file, error }));

  addEventListener("error", (event) => {
    if (window.untersetzung) return;
    const failure = document.getElementById("failure");
    failure.textContent = "This browser cannot run the calculator's script " +
      `(${event.message}): it needs a current one, with JavaScript modules and WebAssembly.`;
    failure.hidden = false;
    document.body.classList.add("failed");
  });
})();
