// Runs the program's WebAssembly under Node.js in every way the page starts
// it (each language, with and without --extended, nothing stored, no input
// yet) up to its first wait for input, as the page does: its options
// asked for, then main with the arguments the page would pass.
//   node first-run.mjs profile GLUE INSTRUMENTED.wasm DIR
// runs a module that `wasm-split --instrument` made, once for each start
// mode, and writes each run's profile into DIR as LANG.profile or
// LANG-extended.profile.
//   node first-run.mjs check GLUE PRIMARY.wasm
// runs the primary part of a split program alone, each placeholder of the
// secondary part a failure, and fails where a run reaches one: the page's
// first run goes that far before the secondary is there.
// GLUE is the program's JavaScript (Emscripten's ES6 module).
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { programLanguages } from "../site/language.js";
import { programArguments } from "../site/session.js";

const [mode, glue, wasm, dir, ...more] = process.argv.slice(2);
const startModes = programLanguages.flatMap((lang) => [false, true].map((extended) => ({ lang, extended })));
if (!["profile", "check"].includes(mode) || !glue || !wasm || (dir === undefined) !== (mode === "check") || more.length > 0) {
  console.error("usage: first-run.mjs profile GLUE INSTRUMENTED.wasm DIR | check GLUE PRIMARY.wasm");
  process.exit(2);
}
// Imported from its text: Node.js takes a .js file outside a package for
// CommonJS.
const glueText = readFileSync(glue).toString("base64");
const createProgram = (await import(`data:text/javascript;base64,${glueText}`)).default;
const module = new WebAssembly.Module(readFileSync(wasm));

// One run up to its first wait: resolves with the program's instance and
// its raw exports; rejects where it ends, breaks down or never waits.
async function firstRun({ lang, extended }) {
  let exports = null, waiting = false, failure = null;
  const host = {
    present() {}, peekInput: () => null, takeInput: () => null, refuseInput() {},
    inputArrived() { waiting = true; return new Promise(() => {}); },
    clearConsole() {}, writeConsoleLine() {}, setupsText: () => null, writeSetups: () => false, setupsRefused() {},
    language: () => lang,
    // As in the page, the first run's first wait has no table and no narration.
    wantsNarration: () => false, table() {}, narrate() {},
    ended(code) { failure ??= `it ended (exit code ${code}) before it waited for input`; },
  };
  const placeholders = new Proxy({}, {
    get: (_, index) => () => {
      failure ??= `it called the secondary part's function ${String(index)}, which its first run needs in the primary`;
      throw new Error(failure);
    },
  });
  const instance = await createProgram({
    host,
    locateFile: (path) => path,
    instantiateWasm(imports, receiveInstance) {
      const made = new WebAssembly.Instance(module, { ...imports, placeholder: placeholders });
      exports = made.exports;
      receiveInstance(made, module);
      return {};
    },
    quit() {},
    onAbort(what) { failure ??= `it stopped with an internal error (${what})`; },
  });
  const args = programArguments({ lang, extended }, instance.UTF8ToString(instance._untersetzung_options()).split(" "));
  try {
    instance.callMain(args);
  } catch (error) {
    failure ??= String(error);
  }
  const what = `the program started with "${args.join(" ")}"`;
  if (failure !== null) throw new Error(`${what}: ${failure}`);
  if (!waiting) throw new Error(`${what} did not wait for input`);
  return { instance, exports };
}

try {
  for (const start of startModes) {
    const { instance, exports } = await firstRun(start);
    if (mode !== "profile") continue;
    // The profile: the module's hash, then a word for each function, far
    // less than a megabyte.
    const size = 1 << 20;
    const at = instance._malloc(size);
    const written = exports.__write_profile(at, size);
    if (written <= 8 || written >= size) throw new Error(`the module wrote no profile (${written} bytes)`);
    writeFileSync(join(dir, `${start.lang}${start.extended ? "-extended" : ""}.profile`), instance.HEAPU8.slice(at, at + written));
  }
} catch (error) {
  console.error(`first-run.mjs: ${error.message}`);
  process.exit(1);
}
