// Loading the program and running it. The WebAssembly is compiled once, by
// the page's first script; every run (the first, a restart, a replay) is a
// new instance of it, so that each begins from the program's very
// beginning.
import createUntersetzung from "./untersetzung.js";

// A failure the page explains in words instead of showing a blank screen.
export class PageFailure extends Error {}

// The compiled program from what the page's first script made of the
// WebAssembly (see boot.js), or the failure that says what went wrong.
export async function loadProgram(outcome) {
  const { file, module, problem, status, type, reason } = await outcome;
  switch (problem) {
    case undefined:
      return { wasmModule: module };
    case "no-wasm":
      throw new PageFailure("This browser does not run WebAssembly, or it is switched off; the calculator needs it.");
    case "unreachable":
      throw new PageFailure(`The calculator could not be loaded: ${file} did not arrive. Check the connection and reload the page.`);
    case "status":
      throw new PageFailure(`The calculator could not be loaded: ${file} gave “${status}”.`);
    default:
      if (type?.split(";")[0].trim() !== "application/wasm") {
        throw new PageFailure(`The calculator could not be loaded: ${file} came as “${type ?? "no type"}”, not as ` +
          "WebAssembly (application/wasm); the host sends another file in its place.");
      }
      throw new PageFailure(`The calculator could not be loaded: ${file} is damaged (${reason}).`);
  }
}

// Prepares one run. `host` is what the program calls: present(rgba),
// takeInput(), inputArrived(), clearConsole(), writeConsoleLine(text),
// setupsText(which), writeSetups(text), setupsRefused(notWritten, detail), language()
// and ended(exitCode); onFailure(message) is called if the run breaks down.
// Resolves with the options the program takes, start(args), which runs it
// with those arguments up to its first wait for input, and checkSetups(),
// why the program would not read the setups file being loaded ("" where
// it would).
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
    checkSetups: () => instance.UTF8ToString(instance._untersetzung_setups_check()),
  };
}
