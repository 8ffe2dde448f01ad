// The page's own modules on their own, without a browser: which token a key
// press stands for, the screen's scale, where a click falls, wheel notches,
// the order of input, and the language the program starts in.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { InputQueue } from "../../src/frontends/web/site/input-queue.js";
import { browserKeepsKey, tokenOfKey } from "../../src/frontends/web/site/keys.js";
import { browserLanguage } from "../../src/frontends/web/site/language.js";
import { WheelNotches, screenPointAt } from "../../src/frontends/web/site/pointer.js";
import { screenScale } from "../../src/frontends/web/site/screen-fit.js";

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
      ["Enter", "Enter"], ["Escape", "Esc"], ["Backspace", "Backspace"], ["Tab", "Tab"], [" ", "Space"],
      ["Home", "Home"], ["End", "End"], ["PageUp", "PgUp"], ["PageDown", "PgDn"], ["Insert", "Ins"],
      ["Delete", "Del"], ["F1", "F1"], ["F10", "F10"],
      ["5", "5"], ["H", "H"], ["p", "p"], ["ä", "ä"], ["€", "€"], ["#", "#"], ["😀", "😀"],
    ];
    for (const [key, token] of cases) assert.equal(tokenOfKey(keydown(key)), token, key);
    assert.equal(tokenOfKey(keydown("Tab", { shiftKey: true })), "Tab");
    assert.equal(tokenOfKey(keydown("A", { shiftKey: true })), "A");
  });

  it("leaves keys that are not the program's to the browser", () => {
    const cases = [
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

describe("screenScale", () => {
  it("is the largest whole factor that fits, at least 1, below 640 wide the width's share", () => {
    const cases = [
      [640, 480, 1], [1279, 959, 1], [1280, 960, 2], [1280, 959, 1], [3000, 1500, 3], [1920, 1080, 2],
      [700, 100, 1], [639, 2000, 639 / 640], [320, 240, 0.5],
    ];
    for (const [width, height, scale] of cases) assert.equal(screenScale(width, height), scale, `${width} x ${height}`);
  });
});

describe("InputQueue", () => {
  it("hands events over in the order they came, whether the program waits or not", async () => {
    const waits = [];
    const queue = new InputQueue((waiting) => waits.push(waiting));
    queue.push({ kind: "key", token: "Down" });
    queue.push({ kind: "key", token: "Enter" });
    assert.equal(queue.queued, true);
    assert.equal((await queue.next()).token, "Down");
    assert.equal((await queue.next()).token, "Enter");
    assert.equal(queue.queued, false);
    assert.deepEqual(waits, []);

    const waited = queue.next();
    assert.deepEqual(waits, [true]);
    queue.push({ kind: "key", token: "Esc" });
    assert.deepEqual(waits, [true, false]);
    assert.equal(queue.queued, false);
    assert.equal((await waited).token, "Esc");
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
