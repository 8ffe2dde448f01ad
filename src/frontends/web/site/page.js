// The page: the program's screen on the canvas, its keys from the keyboard
// and the key pad, clicks and the wheel on the screen, the end of a run with
// its console lines and a restart.
import { InputQueue } from "./input-queue.js";
import { browserKeepsKey, tokenOfKey } from "./keys.js";
import { wireKeypad } from "./keypad.js";
import { browserLanguage } from "./language.js";
import { wirePointer } from "./pointer.js";
import { PageFailure, loadProgram, runProgram } from "./program.js";
import { screenHeight, screenScale, screenWidth } from "./screen-fit.js";

// For tests and tools: what the program is doing.
const state = { ready: false, waiting: false, frames: 0, ended: false, exitCode: null };
window.untersetzung = state;

const canvas = document.getElementById("screen");
const context = canvas.getContext("2d", { alpha: false });
const endedPanel = document.getElementById("ended");
const consoleText = document.getElementById("console");
const endedText = document.getElementById("ended-text");
const restartButton = document.getElementById("restart");
const failureText = document.getElementById("failure");
const keypad = document.getElementById("keypad");
const keypadToggle = document.getElementById("keypad-toggle");

let program = null;  // the loaded program, once it is there
let input = null;    // the input of the current run; null when none runs
let failed = false;

function showFailure(message) {
  failed = true;
  input = null;
  state.waiting = false;
  failureText.textContent = message;
  failureText.hidden = false;
  canvas.hidden = true;
  endedPanel.hidden = true;
}

// Fits the screen into the viewport above the line of keys and the key pad.
function fitScreen() {
  const shown = canvas.hidden ? endedPanel : canvas;
  const below = document.querySelector("main").getBoundingClientRect().height - shown.getBoundingClientRect().height;
  const viewport = document.documentElement;
  const scale = screenScale(viewport.clientWidth, viewport.clientHeight - below);
  for (const element of [canvas, endedPanel]) {
    element.style.width = `${screenWidth * scale}px`;
    element.style.height = `${screenHeight * scale}px`;
  }
}

function startRun() {
  const lines = [];
  const runInput = new InputQueue((waiting) => { state.waiting = waiting; });
  input = runInput;
  state.ready = false;
  state.ended = false;
  state.exitCode = null;
  endedPanel.hidden = true;
  canvas.hidden = false;
  const host = {
    present(rgba) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), screenWidth, screenHeight), 0, 0);
      state.frames += 1;
    },
    inputQueued: () => runInput.queued,
    nextInput: () => runInput.next(),
    clearConsole() { lines.length = 0; },
    writeConsoleLine(text) { lines.push(text); },
    ended(exitCode) {
      input = null;
      state.waiting = false;
      consoleText.textContent = lines.join("\n");
      consoleText.hidden = lines.length === 0;
      endedText.textContent = exitCode === 0 ? "The program has ended." : `The program has ended with exit code ${exitCode}.`;
      canvas.hidden = true;
      endedPanel.hidden = false;
      state.exitCode = exitCode;
      state.ended = true;
      restartButton.focus();
    },
  };
  runProgram(program, host, showFailure, ["--lang", browserLanguage(navigator.languages)]).then(() => { state.ready = true; }, (error) => showFailure(String(error)));
}

function send(event) {
  if (input !== null) input.push(event);
}

document.addEventListener("keydown", (event) => {
  if (input === null) return;
  const token = tokenOfKey(event);
  if (token === null) return;
  if (!browserKeepsKey(token)) event.preventDefault();
  send({ kind: "key", token });
});

wireKeypad(keypad, (token) => send({ kind: "key", token }));
wirePointer(canvas, send);

keypadToggle.addEventListener("pointerdown", (event) => event.preventDefault());
keypadToggle.addEventListener("click", () => {
  const shown = getComputedStyle(keypad).display !== "none";
  document.body.classList.toggle("keypad-shown", !shown);
  document.body.classList.toggle("keypad-hidden", shown);
  keypadToggle.setAttribute("aria-pressed", String(!shown));
  fitScreen();
});

restartButton.addEventListener("click", () => {
  if (!failed) startRun();
});

window.addEventListener("resize", fitScreen);
fitScreen();

loadProgram().then(
  (loaded) => {
    program = loaded;
    startRun();
  },
  (error) => showFailure(error instanceof PageFailure ? error.message : `The calculator could not be started: ${error}`),
);
