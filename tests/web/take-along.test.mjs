// What the page gives to take along, as a user gets it: the picture and the
// table downloaded by their buttons, compared byte for byte with the
// headless runner's --png and --csv of the same session; the printed chart
// as headless Chromium prints it to PDF, read back with pdftotext; the gear
// table as a table in the accessibility tree.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, it } from "node:test";

import { Calculator } from "./support/calculator.mjs";
import { downloaded } from "./support/downloads.mjs";
import { headlessRunner } from "./support/paths.mjs";
import { assertNoProblems, assertShowsHeadlessScreen, page, site, useBrowserPages } from "./support/pages.mjs";

useBrowserPages();

// The runner's files for a session: { png, csv } as bytes.
function runnerFiles(keys, { language = "de", extended = false } = {}) {
  const dir = mkdtempSync(join(tmpdir(), "untersetzung-take-along-"));
  try {
    execFileSync(headlessRunner, ["--lang", language, ...(extended ? ["--extended"] : []), "--keys", keys.join(" "),
      "--png", join(dir, "screen.png"), "--csv", join(dir, "table.csv")], { stdio: ["ignore", "ignore", "pipe"], timeout: 10_000 });
    return { png: readFileSync(join(dir, "screen.png")), csv: readFileSync(join(dir, "table.csv")) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The session's address: language, mode and keys.
const addressOf = (keys, { language = "de", extended = false }) =>
  `${site.url}#lang=${language}${extended ? "&extended" : ""}&keys=${keys.map(encodeURIComponent).join("+")}`;

// Sessions in both languages, both modes, by keys and clicks: the table with
// its marks, two speeds with partners, the tire screen, a number field open.
const sessions = [
  [[], {}],
  [["Down", "Down", "Enter"], { language: "en" }],
  [["Enter", "Left", "Up", "Up", "Enter", "Right", "Up", "Enter", "Down"], {}],
  [["Click:384,354", "Click:384,354", "Click:100,104", "Click:100,104"], { extended: true }],
  [["Enter", "Left", "Enter", "Down", "Enter", "9"], { language: "en", extended: true }],
  [["Up", "Up", "Up", "Enter", "Down", "Down", "Right", "Enter", "1", "7", "Enter", "Left", "Left", "Enter", "Right"], {}],
];

describe("downloads", () => {
  for (const [keys, run] of sessions) {
    it(`after "${keys.join(" ")}" (${JSON.stringify(run)}) the picture and the table are the runner's PNG and CSV`, async () => {
      const calculator = await Calculator.open(page, addressOf(keys, run));
      calculator.keys = [...keys];
      await assertShowsHeadlessScreen(calculator, run);
      const expected = runnerFiles(keys, run);
      const picture = await downloaded("save-picture");
      assert.match(picture.name, /^untersetzung-\d{4}-\d\d-\d\d-\d{6}\.png$/);
      assert.ok(picture.bytes.equals(expected.png), "the saved picture is not the runner's PNG");
      const table = await downloaded("csv");
      assert.match(table.name, /^untersetzung-\d{4}-\d\d-\d\d-\d{6}\.csv$/);
      assert.equal(table.bytes.toString("utf8"), expected.csv.toString("utf8"));
      assert.ok(table.bytes.equals(expected.csv));
      assertNoProblems();
    });
  }

  it("after a typed key the downloads follow: the picture that waits and the table as it stands", async () => {
    const calculator = await Calculator.open(page, site.url);
    for (const token of ["Down", "Right", "Enter"]) await calculator.press(token);
    const expected = runnerFiles(calculator.keys);
    assert.ok((await downloaded("save-picture")).bytes.equals(expected.png));
    assert.ok((await downloaded("csv")).bytes.equals(expected.csv));
    assertNoProblems();
  });
});

describe("the table as a table", () => {
  // The accessibility tree's tables: for each, its rows as the roles and
  // names of their cells.
  async function tables() {
    const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
    const found = [];
    const walk = (node) => {
      if (node.role === "table") found.push(node);
      for (const child of node.children ?? []) walk(child);
    };
    walk(snapshot);
    const rowsOf = (node, rows = []) => {
      if (node.role === "row") rows.push((node.children ?? []).map((cell) => ({ role: cell.role, name: cell.name })));
      else for (const child of node.children ?? []) rowsOf(child, rows);
      return rows;
    };
    return found.map((table) => rowsOf(table));
  }

  // The marks in the words of the legend: one speed, or two with the first
  // gear's cell, the new cell's partner.
  const oneSpeedWords = { new: "new ratio", old: "old ratio" };
  const twoSpeedWords = { new: "new 2nd gear", old: "old 2nd gear", first: "1st gear" };
  // Nothing typed: the first run's first picture, whose table the page asks
  // the program for once the WebAssembly's rest is there.
  for (const keys of [[], ["Down", "Down"], ["Down", "Enter"], ["Enter", "Left", "Up", "Up", "Enter", "Right", "Up", "Enter", "Left", "Enter"]]) {
    it(`${keys.length === 0 ? "at the start" : `after "${keys.join(" ")}"`} the main screen's accessibility tree holds the gear table: 11 spur rows by 13 pinion columns with header cells`, async () => {
      await Calculator.open(page, addressOf(keys, { language: "en" }));
      const [table, ...others] = await tables();
      assert.deepEqual(others, []);
      assert.ok(table, "no table in the accessibility tree");
      const [head, ...rows] = table;
      assert.deepEqual(head.slice(1).map((cell) => [cell.role, cell.name]),
        Array.from({ length: 13 }, (_, i) => ["columnheader", String(12 + i)]));
      assert.equal(rows.length, 11);
      const [header, ...csv] = runnerFiles(keys, { language: "en" }).csv.toString("utf8").trim().split("\r\n").map((line) => line.split(","));
      const twoSpeed = header.includes("partner_pinion");
      const words = twoSpeed ? twoSpeedWords : oneSpeedWords;
      const chosen = csv.find((row) => row[4] === "new");
      const marks = new Set();
      for (const [i, row] of rows.entries()) {
        const spur = 81 + i;
        assert.deepEqual([row[0].role, row[0].name], ["rowheader", String(spur)]);
        assert.equal(row.length, 14);
        for (const [j, cell] of row.slice(1).entries()) {
          const pinion = 12 + j;
          const [, , , ratio, csvMark] = csv.find(([, p, s]) => Number(p) === pinion && Number(s) === spur);
          const first = twoSpeed && chosen && Number(chosen[5]) === pinion && Number(chosen[6]) === spur && !csvMark;
          const mark = csvMark || (first ? "first" : "");
          if (mark) marks.add(mark);
          assert.equal(cell.role, "cell");
          assert.equal(cell.name, mark ? `${ratio}, ${words[mark]}` : ratio, `pinion ${pinion}, spur ${spur}`);
        }
      }
      assert.ok(marks.has(twoSpeed ? "first" : "old"), `the marks are only ${[...marks]}`);
      // The table's texts are the table's alone; the screen's others are still texts.
      const flat = await page.$$eval("#screen-text p", (ps) => ps.map((p) => p.textContent));
      assert.ok(flat.some((text) => text.startsWith("Gear Ratio Table")));
      assert.ok(!flat.some((text) => /^\s*\d+\.\d\d\s*$/.test(text)), "a ratio is still a text of its own");
      assertNoProblems();
    });
  }

  it("on the tire screen there is no table, and its texts are there", async () => {
    await Calculator.open(page, addressOf(["Enter", "Left", "Enter"], {}));
    assert.deepEqual(await tables(), []);
    const flat = await page.$$eval("#screen-text p", (ps) => ps.map((p) => p.textContent.trim()));
    assert.ok(flat.includes("Untersetzungsanpassung"));
    assertNoProblems();
  });
});

describe("print", () => {
  // The PDF of the page as printed, and its text as pdftotext lays it out.
  async function printed() {
    const dir = mkdtempSync(join(tmpdir(), "untersetzung-print-"));
    try {
      const file = join(dir, "chart.pdf");
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      return {
        info: execFileSync("pdfinfo", [file], { encoding: "utf8" }),
        text: execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }),
      };
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }

  for (const [keys, run] of [[["Down", "Down", "Enter"], {}], [["Enter", "Left", "Up", "Up", "Enter", "Right", "Up", "Enter", "Down"], { language: "en" }],
    [["Enter", "Left", "Enter"], { extended: true }]]) {
    it(`after "${keys.join(" ")}" (${JSON.stringify(run)}) the chart is one A4 page on its side with all 143 ratios`, async () => {
      await Calculator.open(page, addressOf(keys, run));
      const { info, text } = await printed();
      assert.match(info, /^Pages:\s+1$/m);
      assert.match(info, /^Page size:\s+841\.9\d* x 59[45]\.\d+ pts \(A4\)/m);  // A4, 297 × 210 mm, on its side
      const csv = runnerFiles(keys, run).csv.toString("utf8").trim().split("\r\n").slice(1).map((line) => line.split(","));
      // Every line of the grid: the spur, then its ratios in the pinions' order.
      const lines = text.split("\n");
      for (let spur = 81; spur <= 91; ++spur) {
        const ratios = csv.filter(([, , s]) => Number(s) === spur).sort((a, b) => a[1] - b[1]).map((row) => row[3]);
        const line = lines.find((l) => l.trim().startsWith(`${spur} `));
        assert.ok(line, `no line for the spur ${spur}:\n${text}`);
        assert.deepEqual(line.replace(/[●○◆]/g, "").trim().split(/\s+/), [String(spur), ...ratios]);
      }
      const lang = run.language ?? "de";
      assert.match(text, lang === "en" ? /Gear ratio table/ : /Untersetzungstabelle/);
      assert.match(text, lang === "en" ? /Printed \w+ \d+, \d{4}/ : /Gedruckt am \d+\. \w+ \d{4}/);
      assert.match(text, lang === "en" ? /Center pulley: 15 teeth/ : /Riemenrad: 15 Zähne/);
      // In the extended mode also the tire, motor and pack of the rollouts and speeds.
      assert.equal(/Neuer Reifendurchmesser: 80 mm.*Motor kV \(U\/min pro V\): 3300 kV/s.test(text), Boolean(run.extended), text);
      assert.match(text, /○/);
      assertNoProblems();
    });
  }

  it("printing leaves the page on screen as it was", async () => {
    const calculator = await Calculator.open(page, site.url);
    await printed();
    await assertShowsHeadlessScreen(calculator);
    assert.equal(await page.$eval(".chart-heading", (heading) => getComputedStyle(heading).display), "none");
    assertNoProblems();
  });
});
