// Loading the program and running it. The WebAssembly is fetched and compiled
// once; every run, the first and each restart, is a new instance of it, so
// that a restart begins from the program's very beginning.

// A failure the page explains in words instead of showing a blank screen.
export class PageFailure extends Error {}

async function fetchOk(file) {
  let response;
  try {
    response = await fetch(file);
  } catch {
    throw new PageFailure(`The calculator could not be loaded: ${file} did not arrive. Check the connection and reload the page.`);
  }
  if (!response.ok) {
    throw new PageFailure(`The calculator could not be loaded: ${file} gave “${response.status} ${response.statusText}”.`);
  }
  return response;
}

// Compiles while the file still arrives, where the server names its type.
async function compile(response) {
  if (typeof WebAssembly.compileStreaming === "function" && response.headers.get("Content-Type") === "application/wasm") {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// The instance factory of the program's JavaScript and the compiled WebAssembly.
export async function loadProgram() {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    throw new PageFailure("This browser does not run WebAssembly, or it is switched off; the calculator needs it.");
  }
  const glue = import("./untersetzung.js").catch(() => {
    throw new PageFailure("The calculator could not be loaded: untersetzung.js did not arrive or does not run in this browser.");
  });
  const compiled = fetchOk("untersetzung.wasm")
    .then(compile)
    .catch((error) => {
      if (error instanceof PageFailure) throw error;
      throw new PageFailure(`The calculator could not be loaded: untersetzung.wasm is damaged (${error.message}).`);
    });
  const [factory, wasmModule] = await Promise.all([glue.then((module) => module.default), compiled]);
  return { factory, wasmModule };
}

// Starts one run with the program's arguments (such as --lang en). `host` is
// what the program calls: present(rgba), inputQueued(), nextInput(),
// clearConsole(), writeConsoleLine(text) and ended(exitCode).
// onFailure(message) is called if the run breaks down.
export function runProgram({ factory, wasmModule }, host, onFailure, programArguments = []) {
  return factory({
    host,
    arguments: programArguments,
    instantiateWasm(imports, receiveInstance) {
      WebAssembly.instantiate(wasmModule, imports).then(
        (instance) => receiveInstance(instance, wasmModule),
        (error) => onFailure(`The calculator could not be started: ${error.message}`),
      );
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
}
