// Files the page gives the browser to download, as a user gets them.
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { browser, page } from "./pages.mjs";

// The file that pressing the button of `action` downloads: its name and
// bytes; `afterPress()`, where given, is awaited between the press and the
// download.
export async function downloaded(action, afterPress = async () => {}) {
  const dir = mkdtempSync(join(tmpdir(), "untersetzung-download-"));
  const cdp = await browser.target().createCDPSession();
  try {
    await cdp.send("Browser.setDownloadBehavior",
      { behavior: "allow", downloadPath: dir, browserContextId: page.browserContext().id, eventsEnabled: true });
    const done = new Promise((resolve, reject) => {
      cdp.on("Browser.downloadProgress", (event) => {
        if (event.state === "completed") resolve();
        if (event.state === "canceled") reject(new Error(`the download of ${action} was cancelled`));
      });
    });
    await page.click(`[data-action="${action}"]`);
    await afterPress();
    await done;
    const [name] = readdirSync(dir);
    return { name, bytes: readFileSync(join(dir, name)) };
  } finally {
    await cdp.detach();
    rmSync(dir, { recursive: true, force: true });
  }
}
