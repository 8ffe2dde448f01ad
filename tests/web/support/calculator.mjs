// The page as the tests drive it: typing keys, tapping the key pad, clicking
// and tapping the screen, turning the wheel, waiting for the picture that
// answers each, and reading the canvas.
import { screenHeight, screenWidth } from "../../../src/frontends/web/site/display.js";

// Puppeteer's names of the keys of a key script that are not characters.
const keyNames = {
  Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Esc: "Escape", Space: " ",
  PgUp: "PageUp", PgDn: "PageDown", Ins: "Insert", Del: "Delete",
};

// Generous for a loaded machine; a passing run waits for none of them.
const timeout = 10_000;

export class Calculator {
  keys = [];  // typed so far, as key-script tokens

  constructor(page) {
    this.page = page;
  }

  // Loads the page and waits until the program waits for its first key;
  // with `keys`, the page's address replays them first.
  static async open(page, url, keys = []) {
    await page.goto(keys.length > 0 ? `${url}#keys=${keys.map(encodeURIComponent).join("+")}` : url);
    const calculator = new Calculator(page);
    await calculator.settled();
    calculator.keys = [...keys];
    return calculator;
  }

  // Waits until a run has started and waits for input, or has ended, and
  // the page's later script is there.
  settled() {
    return this.page.waitForFunction(
      () => window.untersetzung?.ready && (window.untersetzung.waiting || window.untersetzung.ended) && window.untersetzung.later,
      { timeout });
  }

  state() {
    return this.page.evaluate(() => ({ ...window.untersetzung }));
  }

  // Waits until the program has shown a picture after `frames` and waits
  // again, or has ended.
  async settleAfter(frames) {
    await this.page.waitForFunction(
      (before) => (window.untersetzung.waiting && window.untersetzung.frames > before) || window.untersetzung.ended,
      { timeout }, frames);
  }

  async #answered(token, act) {
    const { frames } = await this.state();
    await act();
    this.keys.push(token);
    await this.settleAfter(frames);
  }

  // Types one key-script token as a real key event.
  press(token) {
    return this.#answered(token, () => this.page.keyboard.press(keyNames[token] ?? token));
  }

  // Taps the key pad's button for a token with a touch.
  tap(token) {
    return this.#answered(token, async () => {
      const button = await this.page.$(`#keypad [data-key="${token}"]`);
      if (button === null) throw new Error(`the key pad has no button for ${token}`);
      await button.tap();
    });
  }

  // The viewport point at the middle of screen pixel (x, y).
  async #pointAt(x, y) {
    const box = await this.page.$eval("#screen", (canvas) => {
      const { left, top, width, height } = canvas.getBoundingClientRect();
      return { left, top, width, height };
    });
    return { x: box.left + ((x + 0.5) * box.width) / screenWidth, y: box.top + ((y + 0.5) * box.height) / screenHeight };
  }

  // Clicks screen pixel (x, y) with the mouse.
  click(x, y) {
    return this.#answered(`Click:${x},${y}`, async () => {
      const point = await this.#pointAt(x, y);
      await this.page.mouse.click(point.x, point.y);
    });
  }

  // Taps screen pixel (x, y) with a finger.
  tapScreen(x, y) {
    return this.#answered(`Click:${x},${y}`, async () => {
      const point = await this.#pointAt(x, y);
      await this.page.touchscreen.tap(point.x, point.y);
    });
  }

  // Turns the mouse wheel over the screen by one notch, towards the user
  // (Down) or away (Up).
  wheel(token) {
    return this.#answered(token, async () => {
      const point = await this.#pointAt(320, 240);
      await this.page.mouse.move(point.x, point.y);
      await this.page.mouse.wheel({ deltaY: token === "Down" ? 100 : -100 });
    });
  }

  get script() {
    return this.keys.join(" ");
  }

  // The picture the canvas holds, 640 x 480 RGBA: where the canvas holds
  // it enlarged by a whole factor, one pixel of each square.
  async canvasPixels() {
    const base64 = await this.page.evaluate(() => {
      const canvas = document.getElementById("screen");
      const factor = canvas.width / 640;
      const all = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const data = new Uint8Array(640 * 480 * 4);
      for (let y = 0; y < 480; ++y) {
        for (let x = 0; x < 640; ++x) {
          const at = (y * factor * canvas.width + x * factor) * 4;
          data.set(all.subarray(at, at + 4), (y * 640 + x) * 4);
        }
      }
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return btoa(text);
    });
    return new Uint8Array(Buffer.from(base64, "base64"));
  }
}

// "" when `shown` (RGBA, 640 x 480) is the headless screen `expected`
// pixel for pixel; else how many pixels differ and where the first is.
export function differenceFromScreen(shown, expected) {
  let count = 0, first = null;
  for (let i = 0; i < screenWidth * screenHeight; ++i) {
    const at = i * 4;
    if (shown[at] !== expected.rgba[at] || shown[at + 1] !== expected.rgba[at + 1] || shown[at + 2] !== expected.rgba[at + 2]) {
      if (count++ === 0) first = i;
    }
  }
  if (count === 0) return "";
  const x = first % screenWidth, y = Math.floor(first / screenWidth), at = first * 4;
  return `${count} pixels differ, the first at (${x}, ${y}): shown ${shown.slice(at, at + 3).join(",")}, ` +
    `expected colour ${expected.indices[first]} = ${expected.rgba.slice(at, at + 3).join(",")}`;
}
