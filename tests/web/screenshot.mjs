// The README's picture of the page: `node screenshot.mjs FILE` after
// scripts/web. The page with its key pad shown, after a few keys.
import { launchBrowser, openPage, serveSite } from "./support/browser.mjs";
import { Calculator } from "./support/calculator.mjs";

const file = process.argv[2];
if (!file) {
  console.error("usage: node screenshot.mjs FILE.png");
  process.exit(2);
}
const { server, url } = await serveSite();
const browser = await launchBrowser();
try {
  const { page, problems } = await openPage(browser);
  await page.setViewport({ width: 700, height: 760 });
  const calculator = await Calculator.open(page, url);
  await page.click("#keypad-toggle");
  for (const token of ["Down", "Down", "Right"]) await calculator.press(token);
  await page.screenshot({ path: file, fullPage: true });
  if (problems.length > 0) throw new Error(problems.join("\n"));
} finally {
  await browser.close();
  server.close();
}
