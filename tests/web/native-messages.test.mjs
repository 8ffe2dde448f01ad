// The page's WebAssembly carries only the messages the page can show: none
// of what only the window program and the headless runner say (their help,
// usage errors, display and file faults), in English or German, is in any
// part of it, while the setups' reasons that the page shows are.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import { fileURLToPath } from "node:url";

import { sitePath } from "./support/paths.mjs";

const po = (catalogue) => fileURLToPath(new URL(`../../po/${catalogue}/de.po`, import.meta.url));

// Every message's msgid and msgstr in a PO file (each entry under its
// msgctxt; the header has none), as the program has them (C's escapes read).
function textsOf(file) {
  const texts = [];
  let named = false;
  let current = null;
  for (const line of readFileSync(file, "utf8").split("\n")) {
    const start = /^(msgctxt|msgid|msgstr) "(.*)"$/.exec(line);
    const more = /^"(.*)"$/.exec(line);
    if (start?.[1] === "msgctxt") {
      named = true;
    } else if (start && named) {
      current = { text: JSON.parse(`"${start[2]}"`) };
      texts.push(current);
    } else if (more && current) {
      current.text += JSON.parse(`"${more[1]}"`);
    } else if (line === "") {
      named = false;
      current = null;
    }
  }
  return texts.map((t) => t.text);
}

// The longest piece of a message between its values and line ends, where
// it is long enough to be the message's own: what a program that links the
// message carries.
function pieceOf(text) {
  const longest = text.split(/%s|\n/).reduce((a, b) => (b.length > a.length ? b : a), "");
  return longest.trim().length >= 16 ? [longest] : [];
}

const wasm = readdirSync(sitePath).filter((name) => name.endsWith(".wasm"));
const carried = Buffer.concat(wasm.map((name) => readFileSync(join(sitePath, name))));

describe("the WebAssembly's messages", () => {
  it("has none of the native programs' own, in either language", () => {
    assert.notEqual(wasm.length, 0, `no WebAssembly in ${sitePath}`);
    const found = textsOf(po("native-messages")).flatMap(pieceOf).filter((piece) => carried.includes(piece));
    assert.deepEqual(found, []);
  });

  it("has the setups' reasons that the page shows, in either language", () => {
    const missing = textsOf(po("messages")).flatMap(pieceOf).filter((piece) => !carried.includes(piece));
    assert.deepEqual(missing, []);
  });
});
