// The page: the program's screen on the canvas, its input from the keyboard,
// the key pad, clicks and the wheel; the session in the address's fragment
// (and in the browser's storage), replayed on load, on a change of the
// fragment, for undo and for the language and extended switches; the end of a
// run with its console lines; what the program says for assistive
// technology, with the gear table as a table; the picture, the table and
// the printed chart to take along; the setups' memories in the browser's
// storage, downloaded and loaded as the setups file; the page's own lines in the program's
// language; the service worker that keeps the site for offline use. What
// the first picture does not need comes in the page's later script (later.js).
import { Display, watchDeviceWidth } from "./display.js";
import { InputQueue } from "./input-queue.js";
import { browserKeepsKey, isUndoKey, tokenOfKey } from "./keys.js";
import { wireKeypad } from "./keypad.js";
import { browserLanguage } from "./language.js";
import { ModeSwitches } from "./mode-switches.js";
import { noticeLine, sayNotice } from "./notice-line.js";
import { pageLines, showPageLines } from "./page-texts.js";
import { wirePointer } from "./pointer.js";
import { PageFailure, loadProgram, prepareRun } from "./program.js";
import { SessionKeeper } from "./session-keeper.js";
import { SetupsStorage } from "./setups-storage.js";
import { ignoredParts, parseSession, programArguments, sessionFragment } from "./session.js";

// For tests and tools: what the program is doing.
// `options` are those the program takes, null until it has loaded; `later`
// whether the later script's features are there.
const state = { ready: false, waiting: false, frames: 0, ended: false, exitCode: null, options: null, later: false };
window.untersetzung = state;

const canvas = document.getElementById("screen");
const endedPanel = document.getElementById("ended");
const consoleText = document.getElementById("console");
const endedText = document.getElementById("ended-text");
const restartButton = document.getElementById("restart");
const failureText = document.getElementById("failure");
const spoken = document.getElementById("spoken");
const screenText = document.getElementById("screen-text");
const keypad = document.getElementById("keypad");
const keypadToggle = document.getElementById("keypad-toggle");
const undoButtons = document.querySelectorAll('[data-action="undo"]');
const languageButtons = document.querySelectorAll("[data-lang]");
const extendedButton = document.querySelector('[data-action="extended"]');
const setupsButtons = document.querySelectorAll('[data-action="load-setups"], [data-action="download-setups"]');
const languages = [...languageButtons].map((button) => button.dataset.lang);

const display = new Display(canvas);
const keeper = new SessionKeeper(window);
const setups = new SetupsStorage(window);
const switches = new ModeSwitches();
const startFragment = keeper.startFragment();
let session = parseSession(startFragment, languages);
// What the fragment held that is no session, left out of the address once
// the next run has started.
let ignored = ignoredParts(startFragment, languages);
let program = null;  // the compiled program, once it is there
// The current run: { input, lines, refused, started, picture, screen, csv,
// settings }; null before the first and after a failure.
let run = null;
let failed = false;

// The later script's features (later.js), once they are there: fetched when
// the first picture has been drawn, so that they take nothing from its
// bytes on the way. Until then what they are given waits for them, in
// order: what is said for each picture, a press of one of their buttons.
const laterScript = document.querySelector("script[data-later]").dataset.later;
let later = null;
let loadingLater = null;
const forLater = [];

function loadLater() {
  loadingLater ??= import(`./${laterScript}`).then(({ laterFeatures }) => {
    later = laterFeatures(document, {
      current: () => ({ screen: run?.screen ?? null, csv: run?.csv ?? null }),
      setups,
      check: () => run?.checkSetups ?? null,
      said: (kind, details) => notices.show(kind, details),
      language: programLanguage,
      // A setups file loaded is read from the run's start: the session is
      // replayed with it.
      loaded() {
        notices.hide("setups");
        notices.hide("setupsNotLoaded");
        startRun();
      },
    });
    state.later = true;
    for (const action of forLater.splice(0)) action(later);
  }, (error) => {
    // Asked for again with the next run or press of one of their buttons.
    loadingLater = null;
    sayLaterMissing(true);
    console.warn(`The page's later script did not come: ${error}`);
  });
}

// Does `action(features)` now where they are there, else once they are.
function withLater(action) {
  if (later !== null) action(later);
  else forLater.push(action);
}

// The page's notices come with the later script: what they are to show or
// take away waits for it, in order; they start in the program's language.
const notices = {
  show: (kind, details = null) => withLater((features) => features.notices.show(kind, details)),
  hide: (kind) => withLater((features) => features.notices.hide(kind)),
  follow: (language) => later?.notices.follow(language),
};

// That the later script did not arrive the page says itself, in a line of
// the notices' kind: shown (`show`) or, where it is shown, said again in the
// program's language.
let laterMissing = null;
function sayLaterMissing(show) {
  if (show && laterMissing === null) {
    laterMissing = noticeLine(document.getElementById("notices"), "laterMissing", () => { laterMissing = null; });
  }
  const lines = pageLines(programLanguage());
  if (laterMissing !== null) sayNotice(laterMissing, lines.laterMissing(laterScript), lines.closeNotice);
}

function saveSession() {
  keeper.keep(sessionFragment(session));
}

// Inputs the program refused and parts of a fragment it could not read:
// gone from the session, and said so.
function dropped(items) {
  if (items.length === 0) return;
  notices.show("dropped", items);
  saveSession();
  updateButtons();
}

function showFailure(message) {
  failed = true;
  run = null;
  state.waiting = false;
  failureText.textContent = message;
  failureText.hidden = false;
  canvas.hidden = true;
  endedPanel.hidden = true;
  document.body.classList.add("failed");
}

// The language the program runs in: the session's, else the browser's.
function programLanguage() {
  return session.lang ?? browserLanguage(navigator.languages);
}

// Whether the program takes an option; until it has loaded, the page's
// switches are there, so that nothing moves when it comes.
function offers(option) {
  return state.options?.includes(option) ?? true;
}

function updateButtons() {
  for (const button of undoButtons) button.disabled = !switches.canUndo(session);
  const language = programLanguage();
  showPageLines(document, language);
  later?.showTitles(language);
  notices.follow(language);
  sayLaterMissing(false);
  spoken.lang = screenText.lang = language;
  for (const button of languageButtons) {
    button.hidden = !offers("--lang");
    button.setAttribute("aria-pressed", String(button.dataset.lang === language));
  }
  extendedButton.hidden = !offers("--extended");
  extendedButton.setAttribute("aria-pressed", String(session.extended));
  for (const button of setupsButtons) button.hidden = !(session.extended && offers("--extended"));
}

function endRun(current, exitCode) {
  // Inputs the program did not take before it ended are no part of the session.
  session.keys.length = current.input.taken;
  switches.trim(session.keys.length);
  saveSession();
  updateButtons();
  consoleText.textContent = current.lines.join("\n");
  consoleText.hidden = current.lines.length === 0;
  const lines = pageLines(programLanguage());
  endedText.textContent = exitCode === 0 ? lines.ended : lines.endedWith(exitCode);
  canvas.hidden = true;
  withLater(({ chart }) => chart.hide());
  endedPanel.hidden = false;
  document.body.classList.add("ended");
  state.exitCode = exitCode;
  state.ended = true;
  restartButton.focus();
}

// Starts the program anew and replays the session's inputs into it; only
// the picture after the last of them is shown. Before the program has
// loaded there is nothing to start: its first run takes the session as it
// is then.
function startRun() {
  if (failed || program === null) return;
  const current = {
    input: new InputQueue(session.keys, (waiting) => { if (run === current) state.waiting = waiting; }),
    lines: [],
    refused: [],     // tokens refused before the run had started
    started: false,
    screen: null,    // the picture as { indices, colours }
    csv: null,       // the table as it stands, as the runner's --csv
    settings: [],    // those the table was built from, each [caption, value]
    checkSetups: null,
  };
  run = current;
  withLater(({ narrator }) => narrator.reset());
  Object.assign(state, { ready: false, waiting: false, ended: false, exitCode: null });
  endedPanel.hidden = true;
  canvas.hidden = false;
  document.body.classList.remove("ended");
  const host = {
    present(rgba, screen) {
      current.picture = rgba;
      current.screen = screen;
      display.show(rgba);
      state.frames += 1;
      document.body.classList.add("started");
    },
    peekInput: () => current.input.peek(),
    takeInput: () => current.input.take(),
    // The program reads its tokens as the headless runner reads a key script,
    // and refuses those the runner would: they are no part of the session.
    refuseInput() {
      const token = current.input.refuseLast();
      if (run !== current) return;
      session.keys.splice(current.input.taken, 1);
      if (current.started) dropped([token]);
      else current.refused.push(token);
    },
    inputArrived: () => current.input.arrived(),
    clearConsole() { current.lines.length = 0; },
    writeConsoleLine(text) { current.lines.push(text); },
    // The setups' memories in the browser's storage (a replay keeps again
    // what its inputs keep).
    setupsText: (which) => setups.text(which),
    language: programLanguage,
    writeSetups: (text) => setups.write(text),
    setupsRefused(notWritten, detail) {
      if (run === current) notices.show("setups", { notWritten, detail });
    },
    // The table as it stands and its settings, just before each narrate.
    table(csv, settings) {
      current.csv = csv;
      current.settings = settings;
    },
    // Where the highlight is, for the live region, and the screen's texts
    // with their boxes; only for the picture that waits, not for those
    // replayed. `focus` is the box of the text drawn last, in the highlight.
    // While the later script is on its way, it is said once it is there
    // (with the picture that waits then).
    narrate(said, texts, focus) {
      const { csv, settings } = current;
      withLater(({ narrator, chart, magnifier }) => {
        if (run !== current) return;
        magnifier.follow(focus);
        spoken.textContent = narrator.say(said, texts, focus, current.picture, programLanguage());
        // On the main screen the table's texts are the table.
        const top = csv === null ? null : chart.show(csv, settings, texts, programLanguage());
        screenText.replaceChildren(...texts.filter((text) => top === null || text.y1 < top).map(({ text: line }) => {
          const paragraph = document.createElement("p");
          paragraph.textContent = line;
          return paragraph;
        }));
      });
    },
    ended(exitCode) {
      if (run === current) endRun(current, exitCode);
    },
  };
  prepareRun(program, host, showFailure).then(({ options, start, checkSetups, started }) => {
    if (run !== current) return;
    state.options = options;
    start(programArguments({ ...session, lang: programLanguage() }, options));
    if (run !== current) return;
    // The later script once the frame that shows this picture is drawn
    // (asked for once; after a failure, again with the next run).
    requestAnimationFrame(() => setTimeout(loadLater, 0));
    started.then(() => {
      if (run !== current) return;
      current.started = true;
      current.checkSetups = checkSetups;
      // The address holds the session as this run has it (a session restored
      // from the browser's storage, or with parts left out).
      saveSession();
      dropped([...ignored, ...current.refused]);
      ignored = [];
      // The page's lines and buttons after the picture, not before it: the
      // browser shows neither until this task ends.
      updateButtons();
      state.ready = true;
    });
  }, (error) => showFailure(String(error)));
}

function send(token) {
  if (run === null || state.ended) return;
  const fragment = sessionFragment({ ...session, keys: [...session.keys, token] });
  if (!keeper.holds(fragment)) {
    notices.show("tooLong");
    return;
  }
  session.keys.push(token);
  run.input.push(token);
  keeper.keep(fragment);
  updateButtons();
}

function undo() {
  if (!switches.canUndo(session)) return;
  switches.undo(session);
  saveSession();
  startRun();
}

document.addEventListener("keydown", (event) => {
  if (isUndoKey(event)) {
    event.preventDefault();
    undo();
    return;
  }
  // A button that has the focus (by Tab) takes Enter and Space itself.
  if (event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
  const token = tokenOfKey(event);
  if (token === null || run === null || state.ended) return;
  if (!browserKeepsKey(token)) event.preventDefault();
  send(token);
});

wireKeypad(keypad, send);
// A press of a button of the later script's before it is there waits for
// it, and is then pressed for it.
for (const button of document.querySelectorAll("button[data-later]")) {
  button.addEventListener("click", () => {
    if (later !== null) return;
    withLater(() => button.click());
    loadLater();
  });
}
addEventListener("beforeprint", () => later?.chart.dated(programLanguage()));
wirePointer(canvas, send);
watchDeviceWidth(canvas, (width) => display.fit(width));

// A mouse press on a page button must not give it the focus, or the next
// Enter would press it again instead of going to the program.
for (const button of document.querySelectorAll(".controls button, .ended button")) {
  button.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") event.preventDefault();
  });
}

keypadToggle.addEventListener("click", () => {
  const shown = getComputedStyle(keypad).display !== "none";
  document.body.classList.toggle("keypad-shown", !shown);
  document.body.classList.toggle("keypad-hidden", shown);
  keypadToggle.setAttribute("aria-pressed", String(!shown));
});

for (const button of undoButtons) button.addEventListener("click", undo);

restartButton.addEventListener("click", () => {
  session.keys = [];
  switches.forget();
  saveSession();
  startRun();
});

// A language keeps the session: it is replayed in the other language.
for (const button of languageButtons) {
  button.addEventListener("click", () => {
    if (button.dataset.lang === programLanguage()) return;
    session.lang = button.dataset.lang;
    saveSession();
    startRun();
  });
}

// The extended mode keeps the session too, and undo steps back over it.
extendedButton.addEventListener("click", () => {
  switches.record(session);
  session.extended = !session.extended;
  saveSession();
  startRun();
});

// A fragment changed by hand, or a link to another session of this page.
addEventListener("hashchange", () => {
  const changed = parseSession(location.hash, languages);
  if (sessionFragment(changed) === sessionFragment(session)) return;
  session = changed;
  ignored = ignoredParts(location.hash, languages);
  switches.forget();
  saveSession();
  startRun();
});
// Before the page goes, or may go unseen (a phone discards hidden tabs).
addEventListener("pagehide", () => keeper.flush());
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden") keeper.flush();
});

// Where the page's first script was refused (as by a Content-Security-Policy
// without inline scripts), the page's own words say so and nothing starts.
if (window.untersetzungProgram !== undefined) {
  loadProgram(window.untersetzungProgram, window.untersetzungRest).then(
    (loaded) => {
      program = loaded;
      startRun();
      // The site for offline use (in the later script), once the program's
      // rest has come, so that its download has the link to itself.
      loaded.rest.then(() => withLater((features) => setTimeout(features.keepForOffline, 0)), () => {});
    },
    (error) => showFailure(error instanceof PageFailure ? error.message : `The calculator could not be started: ${error}`),
  );
}
