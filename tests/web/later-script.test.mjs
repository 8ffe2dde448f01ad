// The first picture needs only the page's script: with the later script
// held back on the way, the page starts in each of its start modes, shows
// the runner's picture and takes keys; once the later script comes, what
// waited for it is done as on a page that had it from the start, and a
// button of its pressed before is not lost.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { assistive } from "./support/assistive.mjs";
import { openPage } from "./support/browser.mjs";
import { Calculator } from "./support/calculator.mjs";
import { downloaded } from "./support/downloads.mjs";
import { assertNoProblems, assertShowsHeadlessScreen, browser, page, problems, site, useBrowserPages } from "./support/pages.mjs";

useBrowserPages();

const laterScript = /\/untersetzung-later\.[0-9a-f]{16}\.js$/;

// Holds the page's request for the later script until release(), or
// answers it with `reply` at once.
async function interceptLaterScript(reply = null) {
  let held = null;
  let requested;
  const asked = new Promise((resolve) => { requested = resolve; });
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (!laterScript.test(request.url())) {
      request.continue();
    } else if (reply !== null) {
      request.respond(reply);
    } else {
      held = request;
      requested();
    }
  });
  return { asked, release: async () => { await asked; await held.continue(); } };
}

// Waits for the program's first wait, without the later script.
const started = (on) => on.waitForFunction(
  () => window.untersetzung?.ready && window.untersetzung.waiting, { timeout: 10_000 });

describe("the first picture without the later script", () => {
  const starts = [
    ["German, the default mode", "", [], {}, "Down"],
    ["English, extended, a session in the address", "#lang=en&extended&keys=Enter+Left+Enter", ["Enter", "Left", "Enter"],
      { language: "en", extended: true }, "Down"],
    ["German, a session into an open number field", "#keys=Enter+Left+Enter+Enter+6", ["Enter", "Left", "Enter", "Enter", "6"],
      {}, "7"],
  ];
  for (const [name, fragment, keys, run, key] of starts) {
    it(`${name}: starts, takes a key, and the table to take along waits for the later script`, async () => {
      const later = await interceptLaterScript();
      await page.goto(`${site.url}${fragment}`);
      await started(page);
      const calculator = new Calculator(page);
      calculator.keys = [...keys];
      await assertShowsHeadlessScreen(calculator, run);
      await later.asked;
      await calculator.press(key);
      await assertShowsHeadlessScreen(calculator, run);
      assert.equal((await calculator.state()).later, false, "the later script was not held back");
      // The table, pressed for before the later script is there.
      const table = await downloaded("csv", later.release);
      assert.match(table.name, /^untersetzung-.*\.csv$/);
      await calculator.settled();

      // A page that had the later script from the start, given the same.
      const reference = await openPage(browser);
      try {
        await reference.page.setViewport({ width: 1400, height: 1100 });
        const other = await Calculator.open(reference.page, `${site.url}${fragment}`);
        await other.press(key);
        assert.deepEqual(await assistive(page), await assistive(reference.page));
        assert.deepEqual(reference.problems, []);
      } finally {
        await reference.page.browserContext().close();
      }
      assertNoProblems();
    });
  }

  it("a notice raised before the later script comes shows once it is there, in the language then chosen", async () => {
    const later = await interceptLaterScript();
    await page.goto(`${site.url}#lang=en&keys=Enter+Foo`);
    await started(page);
    await later.asked;
    assert.equal(await page.$$eval("#notices .notice", (lines) => lines.length), 0);
    await page.click('[data-lang="de"]');
    await page.waitForFunction(() => document.documentElement.lang === "de");
    await later.release();
    const notice = await page.waitForSelector('#notices .notice[data-kind="dropped"]', { timeout: 10_000 });
    assert.equal(await notice.evaluate((line) => line.firstChild.textContent),
      "Aus der Sitzung entfernt, da der Rechner nichts davon als Eingabe nimmt: “Foo”.");
    assert.equal(await page.$$eval("#notices .notice", (lines) => lines.length), 1);
    assert.equal(await notice.evaluate((line) => line.lastChild.getAttribute("aria-label")), "Schließen");
    assertNoProblems();
  });

  it("the buttons' titles come with the later script, in the language then chosen, and follow the language", async () => {
    const titles = () => page.$$eval("[data-title]", (elements) =>
      Object.fromEntries(elements.map((element) => [element.dataset.title, element.title])));
    const later = await interceptLaterScript();
    await page.goto(`${site.url}#lang=en`);
    await started(page);
    await later.asked;
    const before = await titles();
    assert.equal(before.hint, "Keys: ↑ ↓ ← → move · Enter chooses · 0–9 and ⌫ edit a number · Esc on the exit line ends");
    assert.deepEqual(Object.entries(before).filter(([name, title]) => name !== "hint" && title !== ""), []);
    await page.click('[data-lang="de"]');
    await page.waitForFunction(() => document.documentElement.lang === "de");
    await later.release();
    await page.waitForFunction(() => window.untersetzung.later, { timeout: 10_000 });
    const german = await titles();
    assert.equal(german.undoTitle, "Die letzte Eingabe rückgängig machen (Strg+Z)");
    assert.equal(german.printTitle, "Die Untersetzungstabelle als Tafel auf einer A4-Seite, mit den Einstellungen");
    assert.match(german.hint, /^Tasten: /);
    assert.deepEqual(Object.entries(german).filter(([, title]) => title === ""), []);
    await page.click('[data-lang="en"]');
    await page.waitForFunction(() => document.documentElement.lang === "en");
    const english = await titles();
    assert.equal(english.undoTitle, "Undo the last input (Ctrl+Z)");
    assert.equal(english.csvTitle, "The gear table as a CSV file for a spreadsheet, as the headless runner's --csv writes it");
    assert.deepEqual(Object.keys(english), Object.keys(german));
    assertNoProblems();
  });

  it("a later script that does not come is named, and the program goes on", async () => {
    await interceptLaterScript({ status: 404, contentType: "text/plain", body: "gone" });
    await page.goto(site.url);
    await started(page);
    const notice = await page.waitForSelector('.notice[data-kind="laterMissing"]', { timeout: 10_000 });
    assert.match(await notice.evaluate((line) => line.textContent),
      /^Ein Teil der Seite ist nicht angekommen \(untersetzung-later\.[0-9a-f]{16}\.js\)/);
    const calculator = new Calculator(page);
    await calculator.press("Down");
    await assertShowsHeadlessScreen(calculator);
    assert.ok(problems.every((problem) => /404|untersetzung-later/.test(problem)), problems.join("\n"));
    // The page's own line follows the language, and stays one.
    await page.click('[data-lang="en"]');
    await page.waitForFunction(() => document.querySelector('.notice[data-kind="laterMissing"]')
      ?.textContent.startsWith("Part of the page did not arrive"));
    assert.equal(await page.$$eval('.notice[data-kind="laterMissing"]', (lines) => lines.length), 1);
  });
});
