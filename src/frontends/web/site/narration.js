// What the live region says for each picture that waits. The program says
// where its highlight is: in the table the ratio with its pinion and spur,
// in a menu the item and its value, in a number field its digits. The page
// adds what the picture shows around it and a listener cannot see: when a
// number field opens, which field it is and what it takes; in the table,
// the other cells it marks (the ratio chosen before, with two speeds the
// other gear's pairing), each in the words of the legend above the table
// whose swatch has the cell's colour.
import { screenWidth } from "./display.js";
import { laterLines } from "./later-texts.js";

const fieldText = /^[0-9.]*$/;
const ratioText = /^\d+\.\d\d$/;
const legendMark = "= ";

// A text is { text, x1, y1, x2, y2 }, its box on the screen, corners included.
const sameBox = (a, b) => a.x1 === b.x1 && a.y1 === b.y1 && a.x2 === b.x2 && a.y2 === b.y2;

// The colour of the picture (640 x 480 RGBA) at a pixel, as 0xRRGGBB.
function colourAt(picture, x, y) {
  const at = (y * screenWidth + x) * 4;
  return (picture[at] << 16) | (picture[at + 1] << 8) | picture[at + 2];
}

// The fill of the item box a text stands in: a pixel just above its first
// character, in the box's margin.
const fillOf = (picture, text) => colourAt(picture, text.x1 + 1, text.y1 - 1);

// The caption of the field at `box`: of the texts on its line, the nearest
// to its left.
function captionLeftOf(texts, box) {
  let caption = null;
  for (const text of texts) {
    const onLine = text.y1 <= box.y2 && box.y1 <= text.y2;
    if (onLine && text.x2 < box.x1 && (caption === null || text.x2 > caption.x2)) caption = text;
  }
  return caption?.text.trim() ?? "";
}

// The colour of the swatch left of a legend (a text "= …"): the first
// pixel that is not the black background, going left on its middle line.
const black = 0;
function swatchOf(picture, legend) {
  const y = (legend.y1 + legend.y2) >> 1;
  for (let x = legend.x1 - 1; x >= 0; --x) {
    const colour = colourAt(picture, x, y);
    if (colour !== black) return colour;
  }
  return black;
}

// In the table: the marked cells besides the current one, said after it.
function tableMarks(texts, current, picture) {
  const meaning = new Map();
  for (const legend of texts) {
    if (legend.text.startsWith(legendMark)) meaning.set(swatchOf(picture, legend), legend.text.slice(legendMark.length).trim());
  }
  meaning.delete(fillOf(picture, current));
  meaning.delete(black);
  const parts = [];
  for (const cell of texts) {
    const words = ratioText.test(cell.text) && !sameBox(cell, current) ? meaning.get(fillOf(picture, cell)) : undefined;
    if (words !== undefined) parts.push(`${words} ${cell.text}`);
  }
  return parts;
}

export class Narrator {
  #field = null;  // the open number field's caption, while one is open

  // A new run: nothing is open.
  reset() {
    this.#field = null;
  }

  // What to say: `said` the program's words, `texts` the screen's, `focus`
  // the box of the text drawn last, `picture` the picture that waits.
  say(said, texts, focus, picture, language) {
    const lines = laterLines(language);
    const digits = said.trim();
    if (fieldText.test(digits) && (digits !== "" || this.#field !== null)) {
      if (this.#field !== null) return digits === "" ? lines.fieldEmpty : digits;
      this.#field = focus === null ? "" : captionLeftOf(texts, focus);
      return lines.fieldOpened(this.#field, digits);
    }
    this.#field = null;
    const current = focus === null ? undefined : texts.find((text) => sameBox(text, focus));
    if (current === undefined || !ratioText.test(current.text) || !said.startsWith(current.text)) return said;
    return [said, ...tableMarks(texts, current, picture)].join(", ");
  }
}
