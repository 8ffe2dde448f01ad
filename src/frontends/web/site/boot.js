// The page's first script, run before anything is laid out. It tells the
// stylesheet the device pixel ratio (the screen's whole factors are factors
// of device pixels) and keeps it current as the page is zoomed or moves to
// another display; it compiles the program's WebAssembly as soon as the file
// arrives, while the page's script still loads, and the rest of it right
// after; and, should that script not arrive or not run, it says why instead
// of leaving a blank screen. The build puts it into the page's head, with
// the file names of the WebAssembly's two parts in its data-program
// (all the first picture needs) and data-rest attributes.
(() => {
  const root = document.documentElement;
  root.classList.add("scripted");

  const followPixelRatio = () => {
    root.style.setProperty("--dpr", String(devicePixelRatio));
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", followPixelRatio, { once: true });
  };
  followPixelRatio();

  // A compiled part of the program as { file, module }, or { file, problem,
  // ... } for the page's script to explain; it never rejects. Compiled while
  // it arrives where the host names its type, else from the whole file.
  const { program, rest } = document.currentScript.dataset;
  const compile = async (file) => {
    let response;
    try {
      response = await fetch(file);
    } catch {
      return { file, problem: "unreachable" };
    }
    if (!response.ok) return { file, problem: "status", status: `${response.status} ${response.statusText}` };
    const type = response.headers.get("Content-Type");
    try {
      const streamed = type === "application/wasm" && typeof WebAssembly.compileStreaming === "function";
      return { file, module: await (streamed ? WebAssembly.compileStreaming(response) : WebAssembly.compile(await response.arrayBuffer())) };
    } catch (error) {
      return { file, problem: "compile", type, reason: error.message };
    }
  };
  const fail = (message) => {
    const failure = document.getElementById("failure");
    failure.textContent = message;
    failure.hidden = false;
    document.getElementById("screen").hidden = true;
    document.body.classList.add("failed");
  };

  // Browsers load neither the page's script nor the WebAssembly from disk.
  if (location.protocol === "file:") {
    addEventListener("DOMContentLoaded", () => fail("This page is opened from a file, and browsers load the " +
      "calculator only from a web server: serve its folder over HTTP (from the source tree, scripts/web --serve " +
      "does) and open its address."));
    return;
  }
  const wasm = typeof WebAssembly === "object" && typeof WebAssembly.compile === "function";
  if (wasm) {
    window.untersetzungProgram = compile(program);
    // The rest once the first part is in, so that it takes none of the
    // link's bandwidth from what the first picture waits for; and once the
    // frame after that has begun, since asking for a file costs the page's
    // thread a moment that the first picture and its frame would wait for.
    // A hidden page draws no frames: it asks at once.
    const afterNextFrame = () => new Promise((resolve) => {
      if (document.visibilityState === "hidden") resolve();
      else requestAnimationFrame(() => setTimeout(resolve));
    });
    window.untersetzungRest = window.untersetzungProgram.then(afterNextFrame).then(() => compile(rest));
  } else {
    window.untersetzungProgram = Promise.resolve({ file: program, problem: "no-wasm" });
    window.untersetzungRest = Promise.resolve({ file: rest, problem: "no-wasm" });
  }

  // The page's script, or the browser's refusal of it: a file that did not
  // come, came as something else than JavaScript, or would not run here.
  addEventListener("error", async (event) => {
    if (window.untersetzung) return;
    if (event instanceof ErrorEvent) {
      fail(`This browser cannot run the calculator's script (${event.message}): it needs a current one, ` +
        "with JavaScript modules and WebAssembly.");
      return;
    }
    if (!(event.target instanceof HTMLScriptElement)) return;
    const script = event.target.getAttribute("src");
    const response = await fetch(script, { method: "HEAD" }).catch(() => null);
    const type = response?.headers.get("Content-Type") ?? "";
    if (response === null) {
      fail(`The calculator could not be loaded: ${script} did not arrive. Check the connection and reload the page.`);
    } else if (!response.ok) {
      fail(`The calculator could not be loaded: ${script} gave “${response.status} ${response.statusText}”.`);
    } else if (!/^(text|application)\/(javascript|ecmascript)\b/.test(type)) {
      fail(`The calculator could not be loaded: the host sends ${script} as “${type || "no type"}”, and browsers run ` +
        "scripts only when they come as JavaScript (text/javascript).");
    } else {
      fail(`This browser cannot run the calculator's script ${script}: it needs a current one, with JavaScript modules.`);
    }
  }, true);
})();
