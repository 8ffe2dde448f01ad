// What the headless runner draws for a key script: the picture the page must show.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { headlessRunner } from "./paths.mjs";
import { decodePng } from "./png.mjs";

const screens = new Map();

export function headlessScreen(keys) {
  if (!screens.has(keys)) {
    const dir = mkdtempSync(join(tmpdir(), "untersetzung-web-"));
    try {
      const png = join(dir, "screen.png");
      execFileSync(headlessRunner, ["--keys", keys, "--png", png], { stdio: ["ignore", "ignore", "pipe"], timeout: 10_000 });
      screens.set(keys, decodePng(readFileSync(png)));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }
  return screens.get(keys);
}
