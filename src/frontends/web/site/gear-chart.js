// The gear table as an HTML table, from the program's own CSV of it (the
// runner's --csv): pinions across, spur gears down, each a header cell, the
// ratio in every cell, the cells the screen marks marked with a sign and in
// words. On the main screen it stands in for the table's texts, so that a
// screen reader moves through its rows and columns; printed, it is the chart.

import { laterLines } from "./later-texts.js";

// The CSV as { twoSpeed, rows }: whether the two-speed box is on, and its
// rows as { pinion, spur, ratio, mark, partner }, partner a { pinion, spur }
// or null.
export function parseTableCsv(csv) {
  const [header, ...lines] = csv.split("\r\n").filter((line) => line !== "");
  const names = header.split(",");
  const rows = lines.map((line) => {
    const field = Object.fromEntries(line.split(",").map((value, i) => [names[i], value]));
    const partner = field.partner_pinion ? { pinion: Number(field.partner_pinion), spur: Number(field.partner_spur) } : null;
    return { pinion: Number(field.pinion), spur: Number(field.spur), ratio: field.ratio, mark: field.mark, partner };
  });
  return { twoSpeed: names.includes("partner_pinion"), rows };
}

// How each mark shows: a sign that prints in black and white too.
export const markSigns = { new: "●", old: "○", first: "◆" };

// The marks of the cells: the CSV's new and old, and with two speeds the
// first gear's cell, the new cell's partner, as the screen marks it.
function marksOf(rows) {
  const marks = new Map();
  const key = (pinion, spur) => `${pinion}/${spur}`;
  for (const row of rows) {
    if (row.mark) marks.set(key(row.pinion, row.spur), row.mark);
  }
  const chosen = rows.find((row) => row.mark === "new");
  if (chosen?.partner && !marks.has(key(chosen.partner.pinion, chosen.partner.spur))) {
    marks.set(key(chosen.partner.pinion, chosen.partner.spur), "first");
  }
  return (row) => marks.get(key(row.pinion, row.spur)) ?? "";
}

// Fills `table` (a <table>) with the grid of a parsed CSV; `lines` are the
// later script's lines of the program's language (chartCorner,
// chartCaption, the marks' words).
export function fillGearChart(table, { twoSpeed, rows }, lines) {
  const words = twoSpeed ? lines.twoSpeedMarks : lines.marks;
  const document = table.ownerDocument;
  const cell = (tag, text, attributes = {}) => {
    const element = document.createElement(tag);
    element.textContent = text;
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    return element;
  };
  const pinions = [...new Set(rows.map((row) => row.pinion))].sort((a, b) => a - b);
  const spurs = [...new Set(rows.map((row) => row.spur))].sort((a, b) => a - b);
  const byGears = new Map(rows.map((row) => [`${row.pinion}/${row.spur}`, row]));
  const markOf = marksOf(rows);

  const caption = cell("caption", lines.chartCaption);
  const head = document.createElement("thead");
  const headRow = document.createElement("tr");
  headRow.append(cell("th", lines.chartCorner, { scope: "col" }), ...pinions.map((p) => cell("th", String(p), { scope: "col" })));
  head.append(headRow);
  const body = document.createElement("tbody");
  for (const spur of spurs) {
    const line = document.createElement("tr");
    line.append(cell("th", String(spur), { scope: "row" }));
    for (const pinion of pinions) {
      const row = byGears.get(`${pinion}/${spur}`);
      const td = cell("td", row?.ratio ?? "");
      const mark = row ? markOf(row) : "";
      if (mark) {
        td.dataset.mark = mark;
        const sign = cell("span", `${markSigns[mark]} `, { "aria-hidden": "true", class: "mark-sign" });
        td.prepend(sign);
        td.append(cell("span", `, ${words[mark]}`, { class: "mark-words" }));
      }
      line.append(td);
    }
    body.append(line);
  }
  table.replaceChildren(caption, head, body);
}

// Whether `texts` (the screen's, each { text, x1, y1, x2, y2 }) show the
// gear table: a line of the pinions' numbers, all of `rows`' pinions in
// order. Returns that line's top, below which every text is the table's, or
// null where the table is not shown.
export function tableTop(texts, rows) {
  const pinions = [...new Set(rows.map((row) => String(row.pinion)))].sort((a, b) => a - b);
  const lines = new Map();
  for (const text of texts) {
    if (!lines.has(text.y1)) lines.set(text.y1, []);
    lines.get(text.y1).push(text);
  }
  for (const [top, line] of lines) {
    const numbers = line.sort((a, b) => a.x1 - b.x1).map((text) => text.text.trim());
    if (numbers.length === pinions.length && numbers.every((n, i) => n === pinions[i])) return top;
  }
  return null;
}

// The chart in the page: the table (#gear-chart), and above it for print
// the settings (#chart-settings), the marks' signs (#chart-legend) and the
// date (#chart-date).
export class GearChart {
  #table;
  #settings;
  #legend;
  #date;

  constructor(document) {
    this.#table = document.getElementById("gear-chart");
    this.#settings = document.getElementById("chart-settings");
    this.#legend = document.getElementById("chart-legend");
    this.#date = document.getElementById("chart-date");
  }

  // The table of `csv` (the program's) with its `settings`, each [caption,
  // value]; in view of assistive technology only where `texts`, the
  // screen's, show it. Returns the top of the table's texts, as tableTop.
  show(csv, settings, texts, language) {
    const table = parseTableCsv(csv);
    const lines = laterLines(language);
    fillGearChart(this.#table, table, lines);
    this.#settings.replaceChildren(...settings.map((setting) => {
      const item = this.#table.ownerDocument.createElement("li");
      item.textContent = setting.join(": ");
      return item;
    }));
    const words = table.twoSpeed ? lines.twoSpeedMarks : lines.marks;
    this.#legend.textContent = Object.entries(words).map(([mark, word]) => `${markSigns[mark]} ${word}`).join("   ");
    this.dated(language);
    const top = tableTop(texts, table.rows);
    this.#table.hidden = top === null;
    return top;
  }

  // Out of view of assistive technology, as when the program has ended.
  hide() {
    this.#table.hidden = true;
  }

  // Today's date, as printed.
  dated(language) {
    this.#date.textContent = laterLines(language).printed(new Date().toLocaleDateString(language, { dateStyle: "long" }));
  }
}
