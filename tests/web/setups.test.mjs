// The setups' memories on the page: kept in the browser's storage, taken
// along as setups.json that the headless runner reads to the same picture,
// loaded from such a file by the button, and a bad file or stored text
// refused with its line while nothing changes.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { Calculator } from "./support/calculator.mjs";
import { downloaded } from "./support/downloads.mjs";
import { assertNoProblems, assertShowsHeadlessScreen, page, site, useBrowserPages } from "./support/pages.mjs";

useBrowserPages();

// A setup unlike the start (table cell, belt pulley, two-speed box) kept in
// memory 3, and back on the main screen.
const keepIn3 = ("Down Down Down Enter Up Up Enter 1 7 Enter Left Enter Right Right Down Down Enter " +
  "Down Down Enter Enter Esc").split(" ");
// From the start to the setups screen, and memory 3 loaded.
const toSetups = ["Enter", "Right", "Enter"];
const load3 = [...toSetups, "Down", "Down", "Enter", "Enter"];

const addressOf = (keys, language) => `${site.url}#lang=${language}&extended&keys=${keys.map(encodeURIComponent).join("+")}`;
// The setups' text in the browser's storage, as the page keeps it for its address.
const setupsKey = () => `untersetzung setups ${new URL(site.url).pathname.replace(/[^/]*$/, "")}`;
const storedText = () => page.evaluate((key) => localStorage.getItem(key), setupsKey());

let dir;
before(() => { dir = mkdtempSync(join(tmpdir(), "untersetzung-setups-")); });
after(() => rmSync(dir, { recursive: true, force: true }));

// The page after `keys` in the extended mode shows what the runner draws
// with the setups file `setups`.
async function assertShowsRunnerWith(setups, keys, language) {
  const calculator = await Calculator.open(page, addressOf(keys, language));
  calculator.keys = [...keys];
  await assertShowsHeadlessScreen(calculator, { language, extended: true, setups });
}

// The file "Download setups" gives after memory 3 was kept in this page.
async function keptFile(language) {
  await Calculator.open(page, addressOf(keepIn3, language));
  const { name, bytes } = await downloaded("download-setups");
  assert.equal(name, "setups.json");
  assert.deepEqual(JSON.parse(bytes.toString("utf8")).Memories.map((memory) => memory.Memory), [3]);
  assert.equal(bytes.toString("utf8"), await storedText());
  return bytes;
}

// Loads `bytes` as the file `name` through "Load setups".
async function loadFile(name, bytes) {
  const file = join(dir, name);
  writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('[data-action="load-setups"]')]);
  await chooser.accept([file]);
}

describe("setups in the page", () => {
  for (const language of ["de", "en"]) {
    it(`a setup kept in the page (${language}) is downloaded as setups.json, which loads in the runner to the page's picture`, async () => {
      const file = join(dir, `kept-${language}.json`);
      writeFileSync(file, await keptFile(language));
      // Loaded again in the page, from the browser's storage, and in the runner from the file.
      await assertShowsRunnerWith(file, load3, language);
      assert.deepEqual(JSON.parse(readFileSync(file, "utf8")).Memories.map((memory) => memory.Memory), [3]);
      assertNoProblems();
    });
  }

  it("a file loaded by the button in a browser that keeps no setups loads memory 3 as the runner loads it", async () => {
    const bytes = await keptFile("de");
    await page.evaluate(() => localStorage.clear());
    await Calculator.open(page, addressOf(toSetups, "de"));
    await loadFile("setups.json", bytes);
    await page.waitForFunction((key, text) => localStorage.getItem(key) === text, {}, setupsKey(), bytes.toString("utf8"));
    const file = join(dir, "loaded.json");
    writeFileSync(file, bytes);
    await assertShowsRunnerWith(file, load3, "de");
    assertNoProblems();
  });

  it("the buttons are there in the extended mode only, in the program's language", async () => {
    await Calculator.open(page, `${site.url}#lang=en`);
    const shown = () => page.$$eval('[data-action$="-setups"]', (buttons) => buttons.map((button) => button.checkVisibility()));
    assert.deepEqual(await shown(), [false, false]);
    await Calculator.open(page, addressOf([], "de"));
    assert.deepEqual(await shown(), [true, true]);
    assert.deepEqual(await page.$$eval('[data-action$="-setups"]', (buttons) => buttons.map((button) => button.getAttribute("aria-label"))),
      ["Speicher laden", "Speicher herunterladen"]);
  });
});

describe("bad setups", () => {
  // Each from the good file's bytes.
  const changed = (change) => (good) => {
    const file = JSON.parse(good.toString("utf8"));
    change(file);
    return Buffer.from(JSON.stringify(file));
  };
  const badFiles = [
    ["not JSON", () => Buffer.from("Ritzel 19, Hauptzahnrad 88"), /it is not JSON/],
    ["truncated", (good) => good.subarray(0, good.length / 2), /it is not JSON/],
    ["version 99", changed((file) => { file.Version = 99; }), /its version 99 is not 1/],
    ["pinion 0", changed((file) => { file.Memories[0].ChosenCell.Pinion = 0; }), /^“bad\.json” was not loaded \(memory 3: /],
    ["pinion 300", changed((file) => { file.Memories[0].FirstPinion = 300; }), /^“bad\.json” was not loaded \(memory 3: /],
    ["10 MB", () => Buffer.alloc(10 << 20, 0x20), /larger than 1048576 bytes/],
  ];
  for (const [what, bad, line] of badFiles) {
    it(`a file loaded by the button that is ${what} is refused with its line, and the stored setups and the picture stay`, async () => {
      const good = await keptFile("en");
      const calculator = await Calculator.open(page, addressOf(toSetups, "en"));
      calculator.keys = [...toSetups];
      const frames = await page.evaluate(() => window.untersetzung.frames);
      await loadFile("bad.json", bad(good));
      const notice = await page.waitForSelector('#notices .notice[data-kind="setupsNotLoaded"]');
      const said = await notice.evaluate((element) => element.firstChild.textContent);
      assert.match(said, /^“bad\.json” was not loaded \(.*\): the setups kept stay as they are\.$/);
      assert.match(said, line);
      assert.equal(await storedText(), good.toString("utf8"));
      assert.equal(await page.evaluate(() => window.untersetzung.frames), frames, "the program ran again");
      await (await notice.$("button")).click();
      const file = join(dir, "good.json");
      writeFileSync(file, good);
      await assertShowsHeadlessScreen(calculator, { language: "en", extended: true, setups: file });
      assertNoProblems();
    });
  }

  it("a stored text the program cannot read is said at once, the memories show empty as the runner shows them, and it stays", async () => {
    await Calculator.open(page, addressOf([], "en"));
    const bad = '{"Version": 99, "Memories": []}';
    await page.evaluate((key, text) => localStorage.setItem(key, text), setupsKey(), bad);
    // A keep in memory 3 is refused: the setups screen's status line says so.
    const keys = [...keepIn3.slice(0, -1)];
    const file = join(dir, "newer.json");
    writeFileSync(file, bad);
    await assertShowsRunnerWith(file, keys, "en");
    const said = await page.$eval('#notices .notice[data-kind="setups"]', (element) => element.firstChild.textContent);
    assert.match(said, /^The setups kept in this browser cannot be read \(its version 99 is not 1\)/);
    assert.equal(await storedText(), bad);
    assert.equal(readFileSync(file, "utf8"), bad);
    assertNoProblems();
  });

  // A new load of the page, which reads the stored setups at its start.
  it("a setup kept in the page is read at the start of the page's next load, as the runner reads the file", async () => {
    const file = join(dir, "kept-before-load.json");
    writeFileSync(file, await keptFile("en"));
    await page.goto("about:blank");
    await assertShowsRunnerWith(file, load3, "en");
    assertNoProblems();
  });

  it("the program's reason is in the page's language", async () => {
    await Calculator.open(page, addressOf([], "de"));
    await page.evaluate((key) => localStorage.setItem(key, '{"Version": 1, "Memories": [{"Memory": 3, "FirstPinion": 300}]}'),
      setupsKey());
    await Calculator.open(page, addressOf(toSetups, "de"));
    const said = await page.$eval('#notices .notice[data-kind="setups"]', (element) => element.firstChild.textContent);
    assert.match(said, /^Die in diesem Browser gespeicherten Setups sind nicht lesbar \(Speicher 3: FirstPinion 300 liegt nicht im Bereich 1 bis 243\)/);
    assertNoProblems();
  });
});
