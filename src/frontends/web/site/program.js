// Loading the program and running it. The WebAssembly comes in two parts,
// each compiled once by the page's first script: the primary, which holds
// all that the program runs up to its first wait for input in every way
// the page starts it, and the secondary, the rest, fetched right after it.
// Every run (the first, a restart, a replay) is a new instance of them, so
// that each begins from the program's very beginning.
import createUntersetzung from "./untersetzung.js";

// A failure the page explains in words instead of showing a blank screen.
export class PageFailure extends Error {}

// The compiled part from what the page's first script made of its file
// (see boot.js), or the failure that says what went wrong.
async function compiledPart(outcome) {
  const { file, module, problem, status, type, reason } = await outcome;
  switch (problem) {
    case undefined:
      return module;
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

// The program once its primary part is compiled: resolves with it, its
// secondary part still on the way (a promise that rejects with a
// PageFailure).
export async function loadProgram(primary, secondary) {
  const rest = compiledPart(secondary);
  rest.catch(() => {});  // said by each run that needs it
  return { wasmModule: await compiledPart(primary), rest, runs: 0 };
}

// The setups text the browser keeps, as the program asks for it.
const storedSetups = 0;

const internalError = (what) => `The calculator stopped with an internal error (${what}). Reload the page to start it again.`;

// Prepares one run. `host` is what the program calls: present(rgba,
// screen), peekInput(), takeInput(), refuseInput(), inputArrived(),
// clearConsole(), writeConsoleLine(text), setupsText(which),
// writeSetups(text), setupsRefused(notWritten, detail), language(),
// table(csv, settings), narrate(said, texts, focus) and ended(exitCode);
// onFailure(message) is called if the run breaks down. Resolves with the
// options the program takes, start(args), which runs it with those
// arguments, checkSetups(), why the program would not read the setups file
// being loaded ("" where it would), and `started`, which resolves once the
// run has both parts and has taken what was queued before it: when it first
// waits with nothing queued, or ends.
//
// The first run goes up to its first wait on the primary part alone, even
// where the secondary is there already, so that a function it reaches but
// the primary lacks fails the page's tests at once rather than a user on a
// slow network: it calls a placeholder, which stops the run with an
// internal error. Its input is held back until the secondary part is
// instantiated beside the primary; where input is queued already (a
// session replayed), the picture of that wait is not shown. Every later run
// has both parts from its start, and so has a first run where the browser
// holds stored setups: the extended mode reads them before it first waits,
// and what of the program that takes depends on what they hold.
//
// The program hands the table and the narration with each picture that
// waits once the run has both parts; the code that makes them is in the
// secondary. At the first run's first wait it only keeps them, and both are
// asked for as soon as the secondary is there, the table first, since the
// page lays out the texts with it; the narration only where that wait's
// picture was shown.
export async function prepareRun(program, host, onFailure) {
  const alone = program.runs++ === 0 && host.setupsText(storedSetups) === null;
  const failed = (error) => {
    onFailure(error instanceof PageFailure ? error.message : `The calculator could not be started: ${error.message}`);
    return new Promise(() => {});
  };
  const restModule = alone ? null : await program.rest.catch(failed);
  let primary = null;
  const addRest = (module) => new WebAssembly.Instance(module, { primary: primary.exports });
  const placeholders = new Proxy({}, {
    get: (_, index) => () => {
      const what = `its part ${String(index)} was called before it had loaded`;
      onFailure(internalError(what));
      throw new WebAssembly.RuntimeError(what);
    },
  });
  let complete = restModule !== null;
  let restIn = null;  // the secondary part being instantiated, once the first run first waits
  let instance = null;  // the program, once made
  let markStarted;
  const started = new Promise((resolve) => { markStarted = resolve; });
  const replaying = () => !complete && host.peekInput() !== null;
  const awaitInput = () => {
    if (host.peekInput() === null) markStarted();
    return host.inputArrived();
  };
  const runHost = {
    ...host,
    present(...picture) {
      if (!replaying()) host.present(...picture);
    },
    wantsNarration: () => complete,
    peekInput: () => (complete ? host.peekInput() : null),
    inputArrived() {
      if (complete) return awaitInput();
      const shown = !replaying();
      restIn ??= program.rest.then((module) => {
        addRest(module);
        complete = true;
        instance._untersetzung_hand_table();
        if (shown) instance._untersetzung_hand_narration();
      }).catch(failed);
      return restIn.then(awaitInput);
    },
    ended(exitCode) {
      host.ended(exitCode);
      markStarted();
    },
  };
  instance = await createUntersetzung({
    host: runHost,
    instantiateWasm(imports, receiveInstance) {
      try {
        primary = new WebAssembly.Instance(program.wasmModule, { ...imports, placeholder: placeholders });
        if (restModule !== null) addRest(restModule);
        receiveInstance(primary, program.wasmModule);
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
      onFailure(internalError(what));
    },
  });
  return {
    options: instance.UTF8ToString(instance._untersetzung_options()).split(" ").filter((option) => option !== ""),
    start: (args) => instance.callMain(args),
    checkSetups: () => instance.UTF8ToString(instance._untersetzung_setups_check()),
    started,
  };
}
