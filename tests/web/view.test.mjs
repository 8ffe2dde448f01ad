// How the page shows the picture: sharp at every whole factor of device
// pixels, read from screenshots of the page at real device scales; on a
// phone held upright, enlarged around the highlight on request.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { screenWidth } from "../../src/frontends/web/site/display.js";
import { panFor } from "../../src/frontends/web/site/magnifier.js";
import { launchBrowser, openPage } from "./support/browser.mjs";
import { Calculator } from "./support/calculator.mjs";
import { headlessScreen } from "./support/headless.mjs";
import {
  assertNoProblems, assertShowsHeadlessScreen, browser, page, site, useBrowserPages,
} from "./support/pages.mjs";
import { shownPicture } from "./support/shown.mjs";

useBrowserPages();

describe("sharp pictures", () => {
  // The table, a menu, the tire screen and a number field.
  const keys = ["Down", "Right", "Enter", "Left", "Enter", "Enter", "6"];
  // Screens without touch, by device pixels to a CSS pixel: the viewport and
  // the whole factor the picture is shown at.
  const screens = [
    [1, { width: 800, height: 600 }, 1],
    [1, { width: 1400, height: 1100 }, 2],
    [1, { width: 1920, height: 1080 }, 2],
    [1, { width: 2000, height: 1500 }, 3],
    [1.25, { width: 1366, height: 768 }, 1],
    [1.25, { width: 2048, height: 1152 }, 2],  // a 2560 × 1440 screen at 125 %
    [1.25, { width: 2560, height: 1440 }, 3],
    [2, { width: 1280, height: 800 }, 3],  // a 2560 × 1600 laptop screen at 200 %
    [2, { width: 1440, height: 900 }, 3],
  ];
  const browsers = new Map([[1, () => browser]]);
  const scaled = [];
  before(async () => {
    for (const scale of [1.25, 2]) {
      const launched = await launchBrowser(undefined, { deviceScale: scale });
      scaled.push(launched);
      browsers.set(scale, () => launched);
    }
  });
  after(() => Promise.all(scaled.map((launched) => launched.close())));

  for (const [scale, viewport, factor] of screens) {
    it(`${viewport.width} × ${viewport.height} on a ${scale} screen: at ${factor}×, only the program's colours, ` +
      "every device pixel the runner's", async () => {
      const { page, problems } = await openPage(browsers.get(scale)());
      try {
        await page.setViewport({ ...viewport, deviceScaleFactor: 0 });
        assert.equal(await page.evaluate(() => devicePixelRatio), scale);
        const calculator = await Calculator.open(page, site.url);
        assert.equal((await shownPicture(page))?.factor, factor);
        await assertShowsHeadlessScreen(calculator);
        for (const token of keys) {
          await calculator.press(token);
          await assertShowsHeadlessScreen(calculator);
        }
        assert.deepEqual(problems, []);
      } finally {
        await page.browserContext().close();
      }
    });
  }
});

describe("panFor", () => {
  it("centres the highlight in the view, keeps the picture's edges at the view's or beyond, and a short picture at 0", () => {
    // centre, view, picture length: the offset
    const cases = [[450, 360, 900, -270], [100, 360, 900, 0], [850, 360, 900, -540], [180, 360, 900, 0],
      [720, 360, 900, -540], [300, 500, 400, 0], [200, 400, 400, 0]];
    for (const [centre, view, length, offset] of cases) {
      assert.equal(panFor(centre, view, length), offset, `${centre} in ${view} of ${length}`);
    }
  });
});

describe("a phone held upright", () => {
  const phone = { width: 360, height: 780, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  const enlarge = '[data-action="enlarge"]';
  const kGrey = 1, kBlack = 0;  // the table's highlight and its text

  // The table's highlighted cell in the runner's picture: the box of the
  // pixels below the menu and the legend whose 3 × 3 square is all of the
  // highlight's grey (the table's lines, of the same grey, are one pixel
  // wide), and the rows in it that hold the digits' black.
  const tableTop = 150;
  function highlightIn({ width, height, indices }) {
    const box = { x1: width, y1: height, x2: -1, y2: -1 };
    const at = (x, y) => indices[y * width + x];
    for (let y = tableTop; y < height - 1; ++y) {
      for (let x = 1; x < width - 1; ++x) {
        let filled = true;
        for (let dy = -1; dy <= 1 && filled; ++dy) for (let dx = -1; dx <= 1 && filled; ++dx) filled = at(x + dx, y + dy) === kGrey;
        if (filled) Object.assign(box, { x1: Math.min(box.x1, x), y1: Math.min(box.y1, y), x2: Math.max(box.x2, x), y2: Math.max(box.y2, y) });
      }
    }
    assert.ok(box.x2 >= 0, "no highlight in the runner's picture");
    let digitRows = 0;
    for (let y = box.y1; y <= box.y2; ++y) {
      let black = false;
      for (let x = box.x1; x <= box.x2; ++x) black ||= at(x, y) === kBlack;
      if (black) ++digitRows;
    }
    return { ...box, digitRows };
  }

  const layout = () => page.evaluate((selector) => {
    const box = (element) => {
      const { left, top, right, bottom, width } = element.getBoundingClientRect();
      return { left, top, right, bottom, width };
    };
    return {
      screen: box(document.getElementById("screen")), stage: box(document.getElementById("stage")),
      button: document.querySelector(selector).checkVisibility(), pressed: document.querySelector(selector).getAttribute("aria-pressed"),
    };
  }, enlarge);

  it("on 360 × 780 the enlarged view shows digits ≥ 9 CSS px tall and follows the highlight through 20 keys; " +
    "a tap shows the whole", async () => {
    await page.setViewport(phone);
    const calculator = await Calculator.open(page, site.url);
    const whole = await layout();
    assert.equal(whole.button, true, "no button for the enlarged view");
    assert.ok(whole.screen.width <= phone.width, "the picture is enlarged before it was asked for");
    await page.tap(enlarge);
    // Up first: from the first row to the last, across the whole table.
    const keys = ["Up", "Up", "Up", "Down", "Down", "Down", "Down", "Up", "Down", "Down",
      "Down", "Down", "Down", "Down", "Down", "Down", "Up", "Up", "Down", "Down"];
    assert.equal(keys.length, 20);
    for (const token of [null, ...keys]) {
      if (token !== null) await calculator.tap(token);
      await assertShowsHeadlessScreen(calculator);
      const { screen, stage, pressed } = await layout();
      assert.equal(pressed, "true");
      const scale = screen.width / screenWidth;
      const cell = highlightIn(headlessScreen(calculator.script));
      assert.ok(cell.digitRows * scale >= 9, `the digits are ${cell.digitRows * scale} CSS px tall`);
      const shown = {
        left: screen.left + cell.x1 * scale, right: screen.left + (cell.x2 + 1) * scale,
        top: screen.top + cell.y1 * scale, bottom: screen.top + (cell.y2 + 1) * scale,
      };
      assert.ok(shown.left >= stage.left && shown.right <= stage.right && shown.top >= stage.top && shown.bottom <= stage.bottom,
        `after "${calculator.script}" the highlight (${JSON.stringify(shown)}) is out of the view (${JSON.stringify(stage)})`);
    }
    await page.tap(enlarge);
    const again = await layout();
    assert.equal(again.pressed, "false");
    assert.deepEqual(again.screen, whole.screen, "the whole picture is not where it was");
    await calculator.tap("Down");
    await assertShowsHeadlessScreen(calculator);
    assertNoProblems();
  });

  it("on its side, and without touch, the page offers no enlarged view and shows the whole picture", async () => {
    for (const viewport of [{ ...phone, width: phone.height, height: phone.width }, { width: 1400, height: 1100 }]) {
      await page.setViewport(viewport);
      await Calculator.open(page, site.url);
      const { button, screen } = await layout();
      assert.equal(button, false, JSON.stringify(viewport));
      assert.ok(screen.left >= 0 && screen.top >= 0 && screen.right <= viewport.width && screen.bottom <= viewport.height,
        `the picture is not whole at ${JSON.stringify(viewport)}`);
    }
    assertNoProblems();
  });
});
