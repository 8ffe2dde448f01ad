// The page's own modules on their own, without a browser: which token a key
// press stands for, the factor the canvas holds the picture at, where a
// click falls, wheel notches, the order of input, sessions in the address's
// fragment, and the language the program starts in.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { holdingFactor } from "../../src/frontends/web/site/display.js";
import { InputQueue } from "../../src/frontends/web/site/input-queue.js";
import { browserKeepsKey, isUndoKey, tokenOfKey } from "../../src/frontends/web/site/keys.js";
import { browserLanguage } from "../../src/frontends/web/site/language.js";
import { WheelNotches, screenPointAt } from "../../src/frontends/web/site/pointer.js";
import { parseSession, programArguments, sessionFragment } from "../../src/frontends/web/site/session.js";

// A keydown event as the browser makes it.
function keydown(key, modifiers = {}) {
  return {
    key, isComposing: false, ctrlKey: false, altKey: false, metaKey: false, shiftKey: false, ...modifiers,
    getModifierState: (name) => name === "AltGraph" && Boolean(modifiers.altGraph),
  };
}

describe("tokenOfKey", () => {
  it("names the keys without a character as key scripts do, and keeps characters as they are", () => {
    const cases = [
      ["ArrowUp", "Up"], ["ArrowDown", "Down"], ["ArrowLeft", "Left"], ["ArrowRight", "Right"],
      ["Enter", "Enter"], ["Escape", "Esc"], ["Backspace", "Backspace"], [" ", "Space"],
      ["Home", "Home"], ["End", "End"], ["PageUp", "PgUp"], ["PageDown", "PgDn"], ["Insert", "Ins"],
      ["Delete", "Del"], ["F1", "F1"], ["F10", "F10"],
      ["5", "5"], ["H", "H"], ["p", "p"], ["ä", "ä"], ["€", "€"], ["#", "#"], ["😀", "😀"],
    ];
    for (const [key, token] of cases) assert.equal(tokenOfKey(keydown(key)), token, key);
    assert.equal(tokenOfKey(keydown("A", { shiftKey: true })), "A");
  });

  it("leaves keys that are not the program's to the browser", () => {
    const cases = [
      keydown("Tab"), keydown("Tab", { shiftKey: true }),
      keydown("Shift", { shiftKey: true }), keydown("Control", { ctrlKey: true }), keydown("F11"), keydown("F12"),
      keydown("Dead"), keydown("Unidentified"), keydown("CapsLock"), keydown("ContextMenu"),
      keydown("r", { ctrlKey: true }), keydown("ArrowLeft", { altKey: true }), keydown("c", { metaKey: true }),
      keydown("Enter", { ctrlKey: true }), keydown("a", { isComposing: true }),
    ];
    for (const event of cases) assert.equal(tokenOfKey(event), null, JSON.stringify(event));
  });

  it("takes characters typed with AltGr, which some browsers report as Ctrl and Alt", () => {
    assert.equal(tokenOfKey(keydown("@", { ctrlKey: true, altKey: true, altGraph: true })), "@");
  });
});

describe("browserKeepsKey", () => {
  it("keeps F1 to F10 for the browser and nothing else the program takes", () => {
    for (const token of ["F1", "F5", "F10"]) assert.equal(browserKeepsKey(token), true, token);
    for (const token of ["Up", "Space", "Tab", "Backspace", "Enter", "Esc", "PgDn", "F", "1", "F11"]) {
      assert.equal(browserKeepsKey(token), false, token);
    }
  });
});

describe("isUndoKey", () => {
  it("is Ctrl+Z or ⌘Z, in either case, and nothing with Alt or Shift besides", () => {
    const cases = [
      [keydown("z", { ctrlKey: true }), true], [keydown("Z", { ctrlKey: true }), true], [keydown("z", { metaKey: true }), true],
      [keydown("z"), false], [keydown("y", { ctrlKey: true }), false], [keydown("z", { ctrlKey: true, shiftKey: true }), false],
      [keydown("z", { ctrlKey: true, altKey: true }), false],
    ];
    for (const [event, undo] of cases) assert.equal(isUndoKey(event), undo, JSON.stringify(event));
  });
});

describe("holdingFactor", () => {
  it("is 1 at a whole factor or below one, else the whole factor just above the shown width", () => {
    const cases = [[640, 1], [1280, 1], [1920, 1], [500, 1], [641, 2], [1170, 2], [1279, 2], [1281, 3], [2532, 4]];
    for (const [width, factor] of cases) assert.equal(holdingFactor(width), factor, `${width} device pixels`);
  });
});

describe("InputQueue", () => {
  it("hands over what was queued before without waiting, then awaits each token as it comes", async () => {
    const waits = [];
    const queue = new InputQueue(["Down", "Enter"], (waiting) => waits.push(waiting));
    queue.push("Left");
    assert.deepEqual([queue.take(), queue.take(), queue.take(), queue.take()], ["Down", "Enter", "Left", null]);
    assert.equal(queue.taken, 3);
    assert.deepEqual(waits, []);

    const arrived = queue.arrived();
    assert.deepEqual(waits, [true]);
    queue.push("Esc");
    assert.deepEqual(waits, [true, false]);
    await arrived;
    assert.equal(queue.take(), "Esc");
    queue.push("Up");
    await queue.arrived();  // already there: no wait
    assert.deepEqual(waits, [true, false]);
    assert.equal(queue.taken, 4);
  });
});

describe("sessions in the fragment", () => {
  const languages = ["de", "en"];
  const none = { lang: null, extended: false, keys: [] };

  it("reads the language, the extended mode and the inputs, leaving out what it does not know", () => {
    const cases = [
      ["", none],
      ["#", none],
      ["#keys=Down+Down+Enter", { ...none, keys: ["Down", "Down", "Enter"] }],
      ["#lang=en&keys=Down", { ...none, lang: "en", keys: ["Down"] }],
      ["#extended&lang=de", { ...none, lang: "de", extended: true }],
      ["#keys=Click:384,354+Click%3A1%2C2+%2B+%23+%C3%A4+%25", { ...none, keys: ["Click:384,354", "Click:1,2", "+", "#", "ä", "%"] }],
      ["#lang=fr&keys=Up", { ...none, keys: ["Up"] }],            // a language the page has not
      ["#extended=yes&colour=red&keys=Up", { ...none, keys: ["Up"] }],
      ["#keys=Up++%E0%A4+Down+", { ...none, keys: ["Up", "Down"] }],  // empty tokens and a broken escape
      ["#keys=a=b", { ...none, keys: ["a=b"] }],
    ];
    for (const [fragment, session] of cases) assert.deepEqual(parseSession(fragment, languages), session, fragment);
  });

  it("writes what it reads back, with a click readable and the key-script characters escaped", () => {
    const sessions = [
      [none, ""],
      [{ ...none, keys: ["Down", "Down", "Enter"] }, "#keys=Down+Down+Enter"],
      [{ lang: "en", extended: true, keys: ["Click:384,354", "+", "&", "=", " ", "ä", "#", "%"] },
        "#lang=en&extended&keys=Click:384,354+%2B+%26+%3D+%20+%C3%A4+%23+%25"],
      [{ ...none, lang: "de" }, "#lang=de"],
    ];
    for (const [session, fragment] of sessions) {
      assert.equal(sessionFragment(session), fragment);
      assert.deepEqual(parseSession(fragment, languages), session, fragment);
    }
  });

  it("passes the program only the options it takes", () => {
    const session = { lang: "en", extended: true, keys: ["Down"] };
    const cases = [
      [[], []],
      [["--lang"], ["--lang", "en"]],
      [["--extended"], ["--extended"]],
      [["--lang", "--extended"], ["--lang", "en", "--extended"]],
    ];
    for (const [offered, args] of cases) assert.deepEqual(programArguments(session, offered), args, offered.join(" "));
    assert.deepEqual(programArguments(none, ["--lang", "--extended"]), []);
  });
});

describe("screenPointAt", () => {
  it("undoes the scale and the picture's place, and gives nothing beside it", () => {
    const atScale2 = { left: 60, top: 10, width: 1280, height: 960 };
    const shrunk = { left: 0, top: 0, width: 400, height: 300 };
    const cases = [
      [atScale2, 60, 10, { x: 0, y: 0 }], [atScale2, 61.9, 11.9, { x: 0, y: 0 }], [atScale2, 62, 12, { x: 1, y: 1 }],
      [atScale2, 1339.9, 969.9, { x: 639, y: 479 }], [atScale2, 1340, 500, null], [atScale2, 500, 970, null],
      [atScale2, 59.9, 500, null], [atScale2, 500, 9.9, null],
      [shrunk, 399.9, 299.9, { x: 639, y: 479 }], [shrunk, 200, 150, { x: 320, y: 240 }], [shrunk, 0.6, 0.6, { x: 0, y: 0 }],
    ];
    for (const [box, x, y, point] of cases) assert.deepEqual(screenPointAt(box, x, y), point, `${x}, ${y} in ${JSON.stringify(box)}`);
  });
});

describe("WheelNotches", () => {
  it("counts whole notches, keeps parts of one for the next event, and starts anew when the direction turns", () => {
    const pixels = 0, lines = 1, pages = 2;
    const cases = [
      [[[100, pixels], [100, pixels], [-100, pixels]], [1, 1, -1]],
      [[[250, pixels]], [2]],
      [[[30, pixels], [30, pixels], [30, pixels], [30, pixels]], [0, 0, 0, 1]],
      [[[60, pixels], [-60, pixels], [60, pixels]], [0, 0, 0]],
      [[[3, lines], [-6, lines], [1, pages]], [1, -2, 1]],
    ];
    for (const [events, notches] of cases) {
      const wheel = new WheelNotches();
      assert.deepEqual(events.map(([delta, mode]) => wheel.add(delta, mode)), notches, JSON.stringify(events));
    }
  });
});

describe("browserLanguage", () => {
  it("is the first of the browser's languages that the program speaks, else English", () => {
    const cases = [
      [["de-DE", "en-US"], "de"], [["de"], "de"], [["de-AT"], "de"], [["DE-ch"], "de"],
      [["en-US", "de-DE"], "en"], [["en-GB"], "en"],
      [["fr-FR", "de-DE", "en"], "de"], [["fr-FR", "en-GB", "de"], "en"], [["nl", "ja"], "en"],
      [[], "en"], [undefined, "en"], [["deu", "dex-DE"], "en"],
    ];
    for (const [languages, language] of cases) assert.equal(browserLanguage(languages), language, String(languages));
  });
});
