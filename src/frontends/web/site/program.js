// Loading the program and running it. The WebAssembly, asked for by the
// page's first script, is compiled once; every run (the first, a restart, a
// replay) is a new instance of it, so that each begins from the program's
// very beginning.
import createUntersetzung from "./untersetzung.js";

// A failure the page explains in words instead of showing a blank screen.
export class PageFailure extends Error {}

const wasmType = "application/wasm";

// Compiles while the file still arrives, where the host names its type;
// from the whole file where it names another.
async function compile(file, response) {
  const type = response.headers.get("Content-Type");
  try {
    if (typeof WebAssembly.compileStreaming === "function" && type === wasmType) return await WebAssembly.compileStreaming(response);
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch (error) {
    if (type?.split(";")[0].trim() !== wasmType) {
      throw new PageFailure(`The calculator could not be loaded: ${file} came as “${type ?? "no type"}”, not as ` +
        `WebAssembly (${wasmType}); the host sends another file in its place.`);
    }
    throw new PageFailure(`The calculator could not be loaded: ${file} is damaged (${error.message}).`);
  }
}

// The compiled program from the download the page's first script started:
// { file, response } or { file, error }, or { error: "file" } for a page
// opened from disk.
export async function loadProgram(download) {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    throw new PageFailure("This browser does not run WebAssembly, or it is switched off; the calculator needs it.");
  }
  const { file, response, error } = await download;
  if (error === "file") {
    throw new PageFailure("This page is opened from a file, and browsers load the calculator's program only from " +
      "a web server: serve its folder over HTTP (from the source tree, scripts/web --serve does) and open its address.");
  }
  if (error !== undefined) {
    throw new PageFailure(`The calculator could not be loaded: ${file} did not arrive. Check the connection and reload the page.`);
  }
  if (!response.ok) {
    throw new PageFailure(`The calculator could not be loaded: ${file} gave “${response.status} ${response.statusText}”.`);
  }
  return { wasmModule: await compile(file, response) };
}

// Prepares one run. `host` is what the program calls: present(rgba),
// takeInput(), inputArrived(), clearConsole(), writeConsoleLine(text) and
// ended(exitCode); onFailure(message) is called if the run breaks down.
// Resolves with the options the program takes and start(args), which runs
// it with those arguments up to its first wait for input.
export async function prepareRun({ wasmModule }, host, onFailure) {
  const instance = await createUntersetzung({
    host,
    instantiateWasm(imports, receiveInstance) {
      try {
        receiveInstance(new WebAssembly.Instance(wasmModule, imports), wasmModule);
      } catch (error) {
        onFailure(`The calculator could not be started: ${error.message}`);
      }
      return {};
    },
    // The program's end reaches the page through host.ended. The runtime's
    // own exit would throw each time main first waits, which costs the first
    // picture milliseconds.
    quit() {},
    onAbort(what) {
      onFailure(`The calculator stopped with an internal error (${what}). Reload the page to start it again.`);
    },
  });
  return {
    options: instance.UTF8ToString(instance._untersetzung_options()).split(" ").filter((option) => option !== ""),
    start: (args) => instance.callMain(args),
  };
}
