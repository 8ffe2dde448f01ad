// The page in headless Chromium, served on 127.0.0.1: typed at with real key
// events and tapped with touches, its canvas compared pixel for pixel with
// what the headless runner draws for the same keys.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { describe, it } from "node:test";

import { assistive } from "./support/assistive.mjs";
import { openPage } from "./support/browser.mjs";
import { Calculator } from "./support/calculator.mjs";
import { sitePath } from "./support/paths.mjs";
import {
  assertNoProblems, assertShowsHeadlessScreen, browser, page, problems, site, useBrowserPages,
} from "./support/pages.mjs";

useBrowserPages();

// Processor seconds (user and system) that process `pid` has used so far.
const clockTicks = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));
function cpuSecondsOf(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");  // from the third field on
  return (Number(fields[11]) + Number(fields[12])) / clockTicks;  // fields 14 and 15
}

// Their shares of one processor over `ms` milliseconds.
async function cpuSharesOf(pids, ms = 2000) {
  const before = pids.map(cpuSecondsOf);
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const seconds = (performance.now() - start) / 1000;
  return pids.map((pid, i) => (cpuSecondsOf(pid) - before[i]) / seconds);
}

// Renderers that the browser has just started go on setting themselves up
// for a while: waits until a half second passes quietly, five seconds at most.
async function settle(pids) {
  for (let tries = 0; tries < 10 && Math.max(...(await cpuSharesOf(pids, 500))) > 0.02; ++tries) {
    // again
  }
}

// The page's renderer process: of the browser's renderers, once they are
// quiet, the one that a third of a second of work in the page keeps busy.
async function pageRendererPid() {
  const cdp = await browser.target().createCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  const renderers = processInfo.filter((p) => p.type === "renderer").map((p) => p.id);
  await settle(renderers);
  const before = renderers.map(cpuSecondsOf);
  // Plain arithmetic: work that leaves no garbage to collect afterwards.
  await page.evaluate(() => {
    let sum = 0;
    for (const end = performance.now() + 300; performance.now() < end;) {
      for (let i = 0; i < 1e6; ++i) sum = (sum + i) | 0;
    }
    return sum;
  });
  const worked = renderers.map((pid, i) => cpuSecondsOf(pid) - before[i]);
  const most = worked.indexOf(Math.max(...worked));
  assert.ok(worked[most] >= 0.2, "no renderer process did the page's work");
  await settle([renderers[most]]);
  return renderers[most];
}

// Walks the table, chooses, opens the tire screen, edits both diameters and
// leaves it, as the window program's end-to-end test does.
const session = [
  "Down", "Down", "Right", "Up", "Enter",
  "Left", "Enter",
  "Enter", "6", "9", "Backspace", "5", "Enter",
  "Down", "Enter", "9", "0", "Enter",
  "Down", "Down", "Down", "Down", "Enter",
  "Down", "Enter",
];

describe("keys", () => {
  it("after every key the canvas shows what the headless runner draws", async () => {
    const calculator = await Calculator.open(page, site.url);
    await assertShowsHeadlessScreen(calculator);
    for (const token of session) {
      await calculator.press(token);
      await assertShowsHeadlessScreen(calculator);
    }
    assertNoProblems();
  });

  it("typed characters give their codes: the letters H, P, K, M move like the cursor keys", async () => {
    const calculator = await Calculator.open(page, site.url);
    for (const token of ["P", "P", "M", "H", "K"]) {
      await calculator.press(token);
      await assertShowsHeadlessScreen(calculator);
    }
    assertNoProblems();
  });

  it("the program's keys neither scroll the page nor move the focus", async () => {
    await page.setViewport({ width: 700, height: 300 });
    const calculator = await Calculator.open(page, site.url);
    for (const token of ["Down", "Right", "End", "PgDn", "Space", "Backspace", "Enter"]) {
      await calculator.press(token);
      const where = await page.evaluate(() => ({ scroll: window.scrollY, focus: document.activeElement.tagName }));
      assert.deepEqual(where, { scroll: 0, focus: "BODY" }, `after ${token}`);
    }
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });
});

describe("languages", () => {
  // The browser's languages as Accept-Language and navigator.languages give them.
  async function browseIn(languages) {
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage: languages });
  }

  for (const [languages, language] of [["en-US,en", "en"], ["fr-FR,de,en", "de"], ["nl,ja", "en"]]) {
    it(`a browser for ${languages} gets the program in ${language}`, async () => {
      await browseIn(languages);
      const calculator = await Calculator.open(page, site.url);
      await assertShowsHeadlessScreen(calculator, { language });
      for (const token of ["Enter", "Left", "Enter"]) {
        await calculator.press(token);
        await assertShowsHeadlessScreen(calculator, { language });
      }
      assertNoProblems();
    });
  }
});

describe("the browser's own keys", () => {
  it("Tab and Shift+Tab move the focus through the page's buttons, and the program sees nothing of them", async () => {
    const calculator = await Calculator.open(page, site.url);
    const { frames } = await calculator.state();
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "keypad-toggle");  // Undo is not there to be reached before any input
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await focused(), "BODY");
    assert.equal((await calculator.state()).frames, frames);
    assert.equal(await page.evaluate(() => location.hash), "");
    await calculator.press("Down");
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });

  it("a Tab keydown and a Ctrl or ⌘ wheel over the screen keep their default; a plain wheel does not", async () => {
    await Calculator.open(page, site.url);
    const prevented = await page.evaluate(() => {
      const canvas = document.getElementById("screen");
      const { left, top } = canvas.getBoundingClientRect();
      const dispatched = (target, event) => {
        target.dispatchEvent(event);
        return event.defaultPrevented;
      };
      const wheel = (modifiers) => new WheelEvent("wheel", {
        deltaY: -100, clientX: left + 10, clientY: top + 10, bubbles: true, cancelable: true, ...modifiers,
      });
      return {
        tab: dispatched(document.body, new KeyboardEvent("keydown", { key: "Tab", bubbles: true, cancelable: true })),
        shiftTab: dispatched(document.body, new KeyboardEvent("keydown", { key: "Tab", shiftKey: true, bubbles: true, cancelable: true })),
        ctrlWheel: dispatched(canvas, wheel({ ctrlKey: true })),
        metaWheel: dispatched(canvas, wheel({ metaKey: true })),
        plainWheel: dispatched(canvas, wheel({})),
      };
    });
    assert.deepEqual(prevented, { tab: false, shiftTab: false, ctrlWheel: false, metaWheel: false, plainWheel: true });
    assertNoProblems();
  });

  it("a button reached by Tab takes Enter itself; arrow keys still go to the program", async () => {
    const calculator = await Calculator.open(page, site.url);
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");  // presses "Key pad"
    assert.equal(await page.$eval("#keypad", (pad) => getComputedStyle(pad).display), "grid");
    await calculator.press("Down");
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });
});

describe("key pad", () => {
  it("is shown on a touch screen, and tapped buttons give the same pictures as the keys", async () => {
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    const calculator = await Calculator.open(page, site.url);
    assert.equal(await page.$eval("#keypad", (pad) => getComputedStyle(pad).display), "grid");
    for (const token of ["Down", "Right", "Up", "Enter", "Left", "Enter", "Enter", "6", "9", "Backspace", "5",
      "Enter", "Down", "Down", "Down", "Down", "Down", "Enter", "Left", "Esc"]) {
      await calculator.tap(token);
      await assertShowsHeadlessScreen(calculator);
    }
    assertNoProblems();
  });

  it("is hidden with a mouse until asked for, and every button names its key", async () => {
    await Calculator.open(page, site.url);
    const shown = () => page.$eval("#keypad", (pad) => getComputedStyle(pad).display !== "none");
    assert.equal(await shown(), false);
    await page.click("#keypad-toggle");
    assert.equal(await shown(), true);
    const keys = await page.$$eval("#keypad button", (buttons) => buttons.map((b) => b.dataset.key));
    assert.deepEqual(keys.sort(), [".", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Backspace", "Down", "Enter", "Esc",
      "Left", "Right", "Up"]);
    await page.click("#keypad-toggle");
    assert.equal(await shown(), false);
    assertNoProblems();
  });
});

describe("pointer", () => {
  // Cells, menu items and a number field, and the wheel, as the window
  // program's end-to-end test clicks them.
  const session = [
    (c) => c.click(384, 354),   // a cell five rows down
    (c) => c.wheel("Down"),     // the next smaller ratio
    (c) => c.wheel("Up"),       // and back
    (c) => c.wheel("Up"),
    (c) => c.click(5, 5),       // beside every box: nothing
    (c) => c.click(384, 354),   // the current cell: chosen
    (c) => c.click(100, 104),   // "Anpassung Reifendurchmesser"
    (c) => c.click(100, 104),   // opened
    (c) => c.click(200, 154),   // the old diameter's field
    (c) => c.press("6"),
    (c) => c.click(0, 479),     // beside the field: nothing
    (c) => c.click(416, 159),   // the field's corner: taken
    (c) => c.click(200, 279),   // " Exit"
    (c) => c.click(200, 279),   // the table again
  ];

  it("mouse clicks on the screen at scale 2 and the wheel do what they do in the headless runner", async () => {
    const calculator = await Calculator.open(page, site.url);
    assert.equal(await page.$eval("#screen", (canvas) => canvas.getBoundingClientRect().width), 1280);
    for (const step of session) {
      await step(calculator);
      await assertShowsHeadlessScreen(calculator);
    }
    assertNoProblems();
  });

  it("taps on the screen are clicks, where the screen is shrunk to a phone's width", async () => {
    await page.setViewport({ width: 400, height: 800, hasTouch: true, isMobile: true });
    const calculator = await Calculator.open(page, site.url);
    for (const [x, y] of [[384, 354], [384, 354], [100, 104], [100, 104], [200, 279], [337, 294]]) {
      await calculator.tapScreen(x, y);
      await assertShowsHeadlessScreen(calculator);
    }
    assertNoProblems();
  });

  it("a press beside the picture is no click", async () => {
    const calculator = await Calculator.open(page, site.url);
    const box = await page.$eval("#screen", (canvas) => {
      const { left, top, right, bottom } = canvas.getBoundingClientRect();
      return { left, top, right, bottom };
    });
    const { frames } = await calculator.state();
    for (const [x, y] of [[box.right + 1, box.bottom - 1], [box.left - 1, box.top + 1], [box.right - 1, box.bottom + 1]]) {
      await page.mouse.click(x, y);
    }
    // A click the program took would have shown a picture before the key's.
    await calculator.press("Down");
    assert.equal((await calculator.state()).frames, frames + 1);
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });
});

describe("end of the program", () => {
  it("Esc on the exit item ends it with exit code 0, and the restart button starts it again", async () => {
    const calculator = await Calculator.open(page, site.url);
    await calculator.press("Enter");
    await calculator.press("Esc");
    const ended = await calculator.state();
    assert.equal(ended.ended, true);
    assert.equal(ended.exitCode, 0);
    assert.equal(ended.waiting, false);
    const shown = (selector) => page.$eval(selector, (element) => element.checkVisibility());
    for (const selector of ["#ended", "#restart", '#ended [data-action="undo"]']) assert.equal(await shown(selector), true, selector);
    for (const selector of ["#screen", "#keypad", "#controls"]) assert.equal(await shown(selector), false, selector);
    assert.equal(await page.evaluate(() => document.activeElement.id), "restart");

    await page.click("#restart");
    await calculator.settleAfter(ended.frames);
    const restarted = await calculator.state();
    assert.deepEqual([restarted.ended, restarted.exitCode, restarted.waiting], [false, null, true]);
    assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), false);
    // The new run starts from the beginning: its first screen, and keys count from there.
    calculator.keys = [];
    await assertShowsHeadlessScreen(calculator);
    await calculator.press("Down");
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });
});

describe("waiting", () => {
  it("uses under 2 % of a core while the program waits, in the table and in a number field", async () => {
    const calculator = await Calculator.open(page, site.url);
    const renderer = await pageRendererPid();
    const [inTable] = await cpuSharesOf([renderer]);
    for (const token of ["Enter", "Left", "Enter", "Enter"]) await calculator.press(token);
    await assertShowsHeadlessScreen(calculator);
    const [inField] = await cpuSharesOf([renderer]);
    console.log(`renderer processor share while waiting: ${(100 * inTable).toFixed(2)} % in the table, ` +
      `${(100 * inField).toFixed(2)} % in a number field`);
    assert.ok(inTable < 0.02, `in the table: ${inTable}`);
    assert.ok(inField < 0.02, `in a number field: ${inField}`);
    assertNoProblems();
  });
});

describe("the program's two parts", () => {
  // The page's request for the program's rest, held back: resolves with it.
  async function holdRest() {
    const restFile = /\/untersetzung-rest\.[0-9a-f]{16}\.wasm$/;
    await page.setRequestInterception(true);
    return new Promise((resolve) => {
      page.on("request", (request) => {
        if (restFile.test(request.url())) resolve(request);
        else request.continue();
      });
    });
  }
  const release = (held) =>
    held.respond({ status: 200, contentType: "application/wasm", body: readFileSync(`${sitePath}/${held.url().split("/").pop()}`) });

  it("holds the keys typed before the program's rest has come, and answers them all in order once it is there", async () => {
    const asked = holdRest();
    await page.goto(site.url);
    await page.waitForFunction(() => window.untersetzung?.frames > 0);
    const held = await asked;
    const keys = [["Down", "ArrowDown"], ["Enter", "Enter"], ["Down", "ArrowDown"], ["Enter", "Enter"]];
    for (const [, key] of keys) await page.keyboard.press(key);
    const calculator = new Calculator(page);
    const { frames, waiting } = await calculator.state();
    assert.deepEqual({ frames, waiting }, { frames: 1, waiting: false }, "the program answered a key before its rest came");
    await release(held);
    calculator.keys = keys.map(([token]) => token);
    await calculator.settleAfter(frames);
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });

  // Asked for once the first picture's frame has begun, as the frame does
  // not wait for the request; a hidden page draws no frames, and asks at once.
  for (const [what, hidden] of [["a page on the screen", false], ["a hidden page", true]]) {
    it(`${what} asks for the rest ${hidden ? "without waiting for a frame" : "after its first picture"}, and answers a key with it`, async () => {
      // How many pictures the canvas had been given when the page asked.
      await page.evaluateOnNewDocument(() => {
        let pictures = 0;
        const putImageData = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...args) {
          ++pictures;
          return putImageData.apply(this, args);
        };
        const fetchFile = window.fetch;
        window.fetch = (file, ...more) => {
          if (/-rest\.[0-9a-f]{16}\.wasm$/.test(String(file))) window.picturesWhenRestAsked = pictures;
          return fetchFile(file, ...more);
        };
      });
      if (hidden) {
        await page.evaluateOnNewDocument(() => {
          Object.defineProperty(Document.prototype, "visibilityState", { get: () => "hidden" });
          window.requestAnimationFrame = () => 0;
        });
      }
      const asked = holdRest();
      await page.goto(site.url);
      const held = await asked;
      if (!hidden) assert.equal(await page.evaluate(() => window.picturesWhenRestAsked), 1);
      await release(held);
      const calculator = new Calculator(page);
      await page.waitForFunction(() => window.untersetzung?.waiting);
      const { frames } = await calculator.state();
      await page.keyboard.press("ArrowDown");
      calculator.keys = ["Down"];
      await calculator.settleAfter(frames);
      await assertShowsHeadlessScreen(calculator);
      assertNoProblems();
    });
  }

  // The first run's first wait only keeps what its narration and table are
  // made of, until the rest is there.
  for (const [what, keys] of [["the first picture", []], ["the picture after a session replayed", ["Down", "Right"]]]) {
    it(`with the rest coming late, ${what} is said, with its texts and table, as where it came at once`, async () => {
      const asked = holdRest();
      const address = keys.length === 0 ? site.url : `${site.url}#keys=${keys.join("+")}`;
      await page.goto(address);
      // Started, and so at its first wait.
      await page.waitForFunction(() => window.untersetzung?.options != null);
      await release(await asked);
      const calculator = new Calculator(page);
      calculator.keys = [...keys];
      await calculator.settled();
      await assertShowsHeadlessScreen(calculator);
      const given = await assistive(page);
      assert.match(given.spoken, /, Ritzel \d+, Hauptzahnrad \d+/);
      const reference = await openPage(browser);
      try {
        await reference.page.setViewport({ width: 1400, height: 1100 });
        await Calculator.open(reference.page, address);
        assert.deepEqual(given, await assistive(reference.page));
        assert.deepEqual(reference.problems, []);
      } finally {
        await reference.page.browserContext().close();
      }
      assertNoProblems();
    });
  }
});

describe("failures", () => {
  async function failureText() {
    await page.waitForSelector("#failure:not([hidden])", { timeout: 10_000 });
    return page.$eval("#failure", (p) => p.textContent);
  }

  it("a browser without WebAssembly gets a message instead of a blank screen", async () => {
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await page.goto(site.url);
    assert.match(await failureText(), /does not run WebAssembly/);
    assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), true);
    assertNoProblems();
  });

  it("a missing WebAssembly file gets a message", async () => {
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (request.url().endsWith(".wasm")) request.respond({ status: 404, contentType: "text/plain", body: "gone" });
      else request.continue();
    });
    await page.goto(site.url);
    assert.match(await failureText(), /could not be loaded: untersetzung\.[0-9a-f]{16}\.wasm gave “404/);
    assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), true);
    // Only the missing file itself went wrong.
    const others = problems.filter((p) => !/\.wasm$/.test(p) && !p.startsWith("console error: Failed to load resource"));
    assert.deepEqual(others, []);
    assert.ok(problems.length > 0);
  });

  // The page's script: missing, sent with another type than JavaScript (which
  // browsers refuse to run as a module), or cut short.
  const scriptFailures = [
    [{ status: 404, contentType: "text/plain", body: "gone" }, /untersetzung\.[0-9a-f]{16}\.js gave “404 Not Found”/],
    [{ status: 200, contentType: "text/plain", body: "console.log(1);" },
      /the host sends untersetzung\.[0-9a-f]{16}\.js as “text\/plain”, and browsers run scripts only when they come as JavaScript/],
    [{ status: 200, contentType: "text/javascript", body: "class {" }, /cannot run the calculator's script \(.*SyntaxError/],
  ];
  for (const [reply, message] of scriptFailures) {
    it(`the page's script answered with ${reply.status} ${reply.contentType} “${reply.body}” gets a message`, async () => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (request.url().endsWith(".js")) request.respond(reply);
        else request.continue();
      });
      await page.goto(site.url);
      assert.match(await failureText(), message);
      assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), true);
      const others = problems.filter((p) => !/\.js\b|Failed to load resource|MIME type|SyntaxError|Unexpected/.test(p));
      assert.deepEqual(others, []);
    });
  }

  // The WebAssembly with another type than application/wasm: from the
  // right files the program still starts; another file in their place (as
  // from a host that answers every name with its front page) is named.
  const sent = (request) => readFileSync(`${sitePath}/${new URL(request.url()).pathname.split("/").pop()}`);
  const otherTypes = [
    ["text/plain", sent, null],
    ["text/html", () => "<!DOCTYPE html><title>Front page</title>", /\.wasm came as “text\/html”, not as WebAssembly/],
  ];
  for (const [contentType, body, message] of otherTypes) {
    it(`the WebAssembly sent as ${contentType}: ${message ? "a message" : "the program starts"}`, async () => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (request.url().endsWith(".wasm")) request.respond({ status: 200, contentType, body: body(request) });
        else request.continue();
      });
      if (message) {
        await page.goto(site.url);
        assert.match(await failureText(), message);
      } else {
        await assertShowsHeadlessScreen(await Calculator.open(page, site.url));
      }
      assertNoProblems();
    });
  }

  // The program's rest, which comes after the first picture: missing or
  // damaged, it gets the same words as the first part.
  const restFile = readdirSync(sitePath).find((name) => /^untersetzung-rest\.[0-9a-f]{16}\.wasm$/.test(name));
  const restFailures = [
    ["missing", { status: 404, contentType: "text/plain", body: "gone" }, /could not be loaded: untersetzung-rest\.[0-9a-f]{16}\.wasm gave “404/],
    ["cut short", { status: 200, contentType: "application/wasm", body: readFileSync(`${sitePath}/${restFile}`).subarray(0, 5000) },
      /could not be loaded: untersetzung-rest\.[0-9a-f]{16}\.wasm is damaged/],
  ];
  for (const [what, reply, message] of restFailures) {
    it(`the program's rest ${what} gets a message`, async () => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (request.url().endsWith(restFile)) request.respond(reply);
        else request.continue();
      });
      await page.goto(site.url);
      assert.match(await failureText(), message);
      assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), true);
      // Only the program's rest itself went wrong.
      assert.deepEqual(problems.filter((p) => !p.endsWith(restFile) && !p.startsWith("console error: Failed to load resource")), []);
    });
  }

  it("a page opened from disk says to serve it over HTTP", async () => {
    await page.goto(pathToFileURL(`${sitePath}/index.html`).href);
    assert.match(await failureText(), /opened from a file.*serve its folder over HTTP.*scripts\/web --serve/);
    assert.equal(await page.$eval("#screen", (canvas) => canvas.hidden), true);
    // The browser's own complaints are that it does not read the files from disk.
    assert.deepEqual(problems.filter((p) => !/blocked by CORS policy|net::ERR_FAILED/.test(p)), []);
  });

  it("where the host refuses the page's inline scripts, the page says so", async () => {
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
      if (request.isNavigationRequest()) {
        request.respond({
          status: 200, contentType: "text/html", body: readFileSync(`${sitePath}/index.html`),
          headers: { "Content-Security-Policy": "script-src 'self'" },
        });
      } else {
        request.continue();
      }
    });
    await page.goto(site.url);
    assert.equal(await page.$eval("#no-script", (p) => p.checkVisibility()), true);
    assert.match(await page.$eval("#no-script", (p) => p.textContent), /refuses the page's own inline scripts/);
    assert.ok(problems.some((p) => p.includes("Content Security Policy")), problems.join("\n"));
  });
});
