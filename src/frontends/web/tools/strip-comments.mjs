// Takes the comments out of the page's JavaScript, CSS or HTML files, in place:
// `node strip-comments.mjs FILE...`. They are for the reader of the
// source, and on a slow network each kilobyte sent costs the first picture
// five milliseconds. JavaScript is read with acorn (Debian's node-acorn),
// so that nothing inside a string, template or regular expression is taken
// for a comment; a comment that holds a line break leaves one, so that no
// statement runs into the next. Lines left empty go too. CSS has no
// comment-like text in its strings here, which the build checks.
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const { Parser } = createRequire(import.meta.url)("acorn");

function strippedJavaScript(source, module) {
  const comments = [];
  Parser.parse(source, { ecmaVersion: "latest", sourceType: module ? "module" : "script", onComment: comments });
  let out = "", at = 0;
  for (const { start, end } of comments) {
    out += source.slice(at, start) + (/[\n\r\u2028\u2029]/.test(source.slice(start, end)) ? "\n" : " ");
    at = end;
  }
  return out + source.slice(at);
}

function strippedCss(source) {
  const strings = source.match(/"[^"\n]*"|'[^'\n]*'/g) ?? [];
  if (strings.some((text) => text.includes("/*") || text.includes("*/"))) throw new Error("a CSS string holds a comment's mark");
  return source.replace(/\/\*[\s\S]*?\*\//g, "");
}

// The page's HTML has no comment-like text in its attributes or scripts (it
// is stripped before its scripts are put in).
const strippedHtml = (source) => source.replace(/<!--[\s\S]*?-->/g, "");

const withoutEmptyLines = (text) => text.split("\n").map((line) => line.trimEnd()).filter((line) => line !== "").join("\n") + "\n";

for (const file of process.argv.slice(2)) {
  const source = readFileSync(file, "utf8");
  const stripped = file.endsWith(".css") ? strippedCss(source)
    : file.endsWith(".html") ? strippedHtml(source) : strippedJavaScript(source, file.endsWith(".mjs"));
  writeFileSync(file, withoutEmptyLines(stripped));
}
