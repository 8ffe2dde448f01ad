// The page's figures for bench/RESULTS.md: `node bench.mjs [RUNS]` after
// scripts/web. Transfer sizes after gzip; from navigation to the first
// picture, on a first visit and offline from the service worker; from a key
// event to the new picture; each time beside a bare page that only draws
// one canvas frame (at load, or for a key). On a first visit also pages that
// tell where the page's time goes: the bare page drawing its frame only once
// it has fetched, compiled and instantiated the program's WebAssembly (none
// of it run), or a WebAssembly module with nothing in it, and the page's own
// HTML and stylesheet with one frame drawn in place of the program. Then the
// same on a phone's network ("Fast 3G") with a processor 4× slower: a first
// visit from the Brotli files, from gzip alone and from the files as they
// are, beside the bare page and the transport floor (the bare page once it
// has the page's script and the compiled primary part, with the page's bytes),
// and a repeat visit from the service worker.
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";

import { serveDirectory } from "../../src/frontends/web/tools/serve.mjs";
import { launchBrowser, serveSite } from "./support/browser.mjs";
import { sitePath } from "./support/paths.mjs";

const runs = Number(process.argv[2] ?? 30);

// Records, on the page's own clock, when each canvas picture was drawn and
// when the frame that shows it began, and when the last key went down.
function instrument() {
  window.benchmark = { pictures: [], frames: [], keyAt: null };
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    putImageData.apply(this, args);
    const n = window.benchmark.pictures.push(performance.now());
    requestAnimationFrame(() => { window.benchmark.frames[n - 1] = performance.now(); });
  };
  addEventListener("keydown", (event) => { window.benchmark.keyAt = event.timeStamp; }, true);
}

// One canvas frame at load, and one for every key.
const barePage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>bare</title><link rel="icon" href="data:,"></head>
<body style="margin:0;background:#000"><canvas width="640" height="480"></canvas><script>
const context = document.querySelector("canvas").getContext("2d", { alpha: false });
const picture = new ImageData(640, 480);
const draw = () => { picture.data.fill(Math.random() * 255 | 0); context.putImageData(picture, 0, 0); };
draw();
addEventListener("keydown", draw);
</script></body></html>`;

// The bare page, drawing only once the program's WebAssembly (its primary
// part) is an instance: every import a function that does nothing, as none
// of them is called.
function instantiatingPage(wasmFile) {
  if (!barePage.includes("draw();")) throw new Error("the bare page no longer draws where the benchmark expects");
  return barePage.replace("draw();", `
const imports = new Proxy({}, { get: () => new Proxy({}, { get: () => () => 0 }) });
WebAssembly.instantiateStreaming(fetch("${wasmFile}"), imports).then(draw);`);
}

// What the first load's bytes cost before the program runs at all: the
// bare page drawing once it has fetched the page's script and compiled the
// WebAssembly's primary part, both asked for at once as the page asks for
// them, and sending as many bytes as the site's page (its text rides along
// in a comment). Served from a copy of the site, Brotli as the page is.
function transportFloorPage(html, scriptFile, wasmFile) {
  return barePage.replace("<link rel=\"icon\" href=\"data:,\">", `<link rel="icon" href="data:,">
<link rel="preload" href="${wasmFile}" as="fetch" type="application/wasm" crossorigin>
<link rel="preload" href="${scriptFile}" as="fetch" crossorigin>`).replace("draw();", `
Promise.all([fetch("${scriptFile}").then((response) => response.text()),
  WebAssembly.compileStreaming(fetch("${wasmFile}"))]).then(draw);`) + `<!-- ${html.replaceAll("--", "- -")} -->`;
}

// The site's page without its scripts, its first script's work on the
// stylesheet done inline, and one frame drawn once the page is parsed.
function pageWithoutProgram(html) {
  const withoutScripts = html.replace(/<link rel="preload"[^>]*>/, "").replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, "");
  if (withoutScripts.includes("<script") || withoutScripts === html) throw new Error("the site's page has scripts the benchmark does not know");
  return withoutScripts.replace("</head>", `<script>
document.documentElement.classList.add("scripted");
document.documentElement.style.setProperty("--dpr", String(devicePixelRatio));
addEventListener("DOMContentLoaded", () => {
  const picture = new ImageData(640, 480);
  picture.data.fill(Math.random() * 255 | 0);
  document.getElementById("screen").getContext("2d", { alpha: false }).putImageData(picture, 0, 0);
});
</script></head>`);
}

// The page's scripts and the WebAssembly's two parts, named by their
// content hashes; the first picture waits for all but the program's rest
// and the later script.
const hashedName = /\.[0-9a-f]{16}\.(js|wasm)$/;
const afterFirstPicture = /(-rest\.[0-9a-f]{16}\.wasm|-later\.[0-9a-f]{16}\.js)$/;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function percentile95(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(sorted.length * 0.95) - 1)];
}
const ms = (value) => `${value.toFixed(1)} ms`;

// The first load is the page (with its stylesheet and first script), the
// page's script (the program's JavaScript and the page's own that the
// first picture needs) and the primary part of the program's WebAssembly;
// the rest (the WebAssembly's secondary part, the later script, icons,
// manifest, service worker) comes after the first picture. Each file as it
// is, after gzip -9, and as the
// site's server sends it to a browser that takes Brotli (its precompressed
// form, where the build wrote one). Returns the first load's sizes.
const precompressed = /\.(br|gz)$/;
function transferSizes() {
  const sizes = readdirSync(sitePath).filter((name) => !precompressed.test(name)).map((name) => {
    const bytes = readFileSync(join(sitePath, name));
    const brotli = readdirSync(sitePath).includes(`${name}.br`) ? readFileSync(join(sitePath, `${name}.br`)).length : bytes.length;
    return { name, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length, brotli };
  });
  const sum = (list, key) => list.reduce((total, file) => total + file[key], 0);
  const row = (name, list) => console.log(`| ${name} | ${sum(list, "raw")} B | ${sum(list, "gzip")} B | ${sum(list, "brotli")} B |`);
  const hashed = sizes.filter((file) => hashedName.test(file.name) && !afterFirstPicture.test(file.name));
  const first = [...hashed, ...sizes.filter((file) => file.name === "index.html")];
  for (const file of sizes) row(file.name, [file]);
  row("the WebAssembly's primary part and the JavaScript", hashed);
  row("the first load: those and the page", first);
  row("the whole site", sizes);
  return { raw: sum(first, "raw"), gzip: sum(first, "gzip"), brotli: sum(first, "brotli") };
}

// `prepare(page)`, where given, sets the page's network and processor up first.
async function openInstrumented(context, url, prepare) {
  const page = await context.newPage();
  await page.setViewport({ width: 1400, height: 1100 });
  await page.evaluateOnNewDocument(instrument);
  await prepare?.(page);
  await page.goto(url);
  return page;
}

// From navigation start to the first picture drawn and to the frame that
// shows it, on a page opened in `context`.
async function firstPictureIn(context, url, ready, prepare) {
  const page = await openInstrumented(context, url, prepare);
  await page.waitForFunction(ready);
  await page.waitForFunction(() => window.benchmark.frames.length > 0);
  const { pictures, frames } = await page.evaluate(() => window.benchmark);
  await page.close();
  return { drawn: pictures[0], shown: frames[0] };
}

// Cold: every load in a new browser context, as on a first visit (nothing
// cached, no service worker). The two pages take turns, so that both see
// the same load of the machine.
async function coldFirstPictures(browser, sites, prepare) {
  const results = sites.map(() => ({ drawn: [], shown: [] }));
  for (let i = 0; i < runs; ++i) {
    for (const [n, { url, ready }] of sites.entries()) {
      const context = await browser.createBrowserContext();
      const { drawn, shown } = await firstPictureIn(context, url, ready, prepare);
      await context.close();
      results[n].drawn.push(drawn);
      results[n].shown.push(shown);
    }
  }
  return results.map(({ drawn, shown }) => ({ drawn: median(drawn), shown: median(shown) }));
}

// Warm and offline: after one visit has kept the site, every load with the
// network off, from the service worker; with `prepare`, on the network it
// sets up instead, where the worker still answers every request.
async function warmFirstPicture(browser, { url, ready }, prepare) {
  const context = await browser.createBrowserContext();
  const visit = await context.newPage();
  await visit.goto(url);
  await visit.waitForFunction(ready);
  await visit.evaluate(() => navigator.serviceWorker.ready);
  await visit.close();
  const drawn = [], shown = [];
  for (let i = 0; i < runs; ++i) {
    const page = await context.newPage();
    await (prepare ? prepare(page) : page.setOfflineMode(true));
    await page.setViewport({ width: 1400, height: 1100 });
    await page.evaluateOnNewDocument(instrument);
    await page.goto(url);
    await page.waitForFunction(ready);
    await page.waitForFunction(() => window.benchmark.frames.length > 0);
    const { pictures, frames } = await page.evaluate(() => window.benchmark);
    drawn.push(pictures[0]);
    shown.push(frames[0]);
    await page.close();
  }
  await context.close();
  return { drawn: median(drawn), shown: median(shown) };
}

// The phone at the track: Chromium's "Fast 3G" as its DevTools name it
// (150 ms latency, 1.6 Mbit/s down, 750 kbit/s up), with or without a
// processor 4× slower than this machine's.
const fast3G = { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };
const onPhoneNetwork = (page) => page.emulateNetworkConditions(fast3G);
async function onPhone(page) {
  await onPhoneNetwork(page);
  await page.emulateCPUThrottling(4);
}

// What the first picture waits for at the least on that link: `trips` round
// trips of its latency, and `bytes` at its rate one after the other.
const linkLimit = (bytes, trips) => trips * fast3G.latency + (1000 * bytes) / fast3G.download;

// The bytes a first visit takes over the network before its first picture:
// the page's and its script's and the WebAssembly's primary part's bodies as sent.
async function firstLoadBytes(browser, url, ready) {
  const context = await browser.createBrowserContext();
  const page = await openInstrumented(context, url);
  await page.waitForFunction(ready);
  const bytes = await page.evaluate((after) => [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
    .filter((entry) => entry.entryType === "navigation" || (/\.(js|wasm)$/.test(entry.name) && !new RegExp(after).test(entry.name)))
    .reduce((total, entry) => total + entry.encodedBodySize, 0), afterFirstPicture.source);
  await context.close();
  return bytes;
}

// How the emulated link moves each file of the first load: Chromium's
// network emulation hands a response out in packets of 1,500 bytes, its
// header block included, and the last one, however short, takes a whole
// packet's time (7.5 ms on Fast 3G). As the site's server sends each file
// to a browser that takes Brotli: [name, bytes, packets, bytes to spare].
const packetBytes = 1500;
function packetsOnTheLink(url, files) {
  return Promise.all(files.map((file) => new Promise((resolve, reject) => {
    get(new URL(file, url), { headers: { "Accept-Encoding": "br, gzip" } }, (response) => {
      let bytes = `HTTP/1.1 ${response.statusCode} ${response.statusMessage}\r\n\r\n`.length;
      for (let i = 0; i < response.rawHeaders.length; i += 2) {
        bytes += `${response.rawHeaders[i]}: ${response.rawHeaders[i + 1]}\r\n`.length;
      }
      response.on("data", (chunk) => { bytes += chunk.length; });
      response.on("end", () => {
        const packets = Math.ceil(bytes / packetBytes);
        resolve([file || "index.html", bytes, packets, packets * packetBytes - bytes]);
      });
    }).on("error", reject);
  })));
}

// A copy of the site without the precompressed forms that `drop` matches:
// a host that sends gzip only, or nothing compressed.
function siteWithout(drop) {
  const dir = mkdtempSync(join(tmpdir(), "untersetzung-site-"));
  cpSync(sitePath, dir, { recursive: true, filter: (source) => !drop.test(source) });
  return dir;
}

// From each key event to the picture drawn for it and to the frame that shows it.
async function keyToPicture(browser, url, ready, keys) {
  const context = await browser.createBrowserContext();
  const page = await openInstrumented(context, url);
  await page.waitForFunction(ready);
  // Once the later script is there, where the page has one.
  await page.waitForFunction(() => window.untersetzung?.later !== false);
  const drawn = [], shown = [];
  for (let i = 0; i < runs; ++i) {
    for (const key of keys) {
      const before = await page.evaluate(() => window.benchmark.pictures.length);
      await page.keyboard.press(key);
      await page.waitForFunction((n) => window.benchmark.frames.length > n && window.benchmark.frames[n] !== undefined, {}, before);
      const { pictures, frames, keyAt } = await page.evaluate(() => window.benchmark);
      drawn.push(pictures[before] - keyAt);
      shown.push(frames[before] - keyAt);
    }
  }
  await context.close();
  return { drawn, shown };
}

const firstLoad = transferSizes();
const { server, url } = await serveSite();
const wasmFile = readdirSync(sitePath).find((name) => hashedName.test(name) && name.endsWith(".wasm") && !afterFirstPicture.test(name));
const bareDir = mkdtempSync(join(tmpdir(), "untersetzung-bare-"));
const bareSites = {
  bare: barePage,
  instantiating: instantiatingPage(wasmFile),
  instantiatingEmpty: instantiatingPage("empty.wasm"),
  withoutProgram: pageWithoutProgram(readFileSync(join(sitePath, "index.html"), "utf8")),
};
for (const [name, html] of Object.entries(bareSites)) writeFileSync(join(bareDir, `${name}.html`), html);
writeFileSync(join(bareDir, wasmFile), readFileSync(join(sitePath, wasmFile)));
// The header of a WebAssembly module, and nothing else.
writeFileSync(join(bareDir, "empty.wasm"), Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00));
const bareServer = await serveDirectory(bareDir);
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/bare.html`;
const bareSiteUrl = (name) => new URL(`${name}.html`, bareUrl).href;
const hosts = [["gzip", siteWithout(/\.br$/)], ["nothing compressed", siteWithout(precompressed)]];
const floorDir = siteWithout(/$^/);  // every file
const scriptFile = readdirSync(sitePath).find((name) => hashedName.test(name) && name.endsWith(".js") && !afterFirstPicture.test(name));
const floorPage = transportFloorPage(readFileSync(join(sitePath, "index.html"), "utf8"), scriptFile, wasmFile);
writeFileSync(join(floorDir, "floor.html"), floorPage);
writeFileSync(join(floorDir, "floor.html.br"), brotliCompressSync(floorPage));
const floorServer = await serveDirectory(floorDir);
const floorUrl = `http://127.0.0.1:${floorServer.address().port}/floor.html`;
const hostServers = await Promise.all(hosts.map(([, dir]) => serveDirectory(dir)));
const hostUrls = hostServers.map((host) => `http://127.0.0.1:${host.address().port}/`);
const browser = await launchBrowser();
try {
  const programReady = () => window.untersetzung?.ready && window.untersetzung.waiting;
  const bareReady = () => window.benchmark.pictures.length > 0;
  const [page, bare, instantiating, instantiatingEmpty, withoutProgram] = await coldFirstPictures(browser, [{ url, ready: programReady },
    ...Object.keys(bareSites).map((name) => ({ url: bareSiteUrl(name), ready: bareReady }))]);
  const warm = await warmFirstPicture(browser, { url, ready: programReady });
  for (const [what, key] of [["drawn", "drawn"], ["'s frame", "shown"]]) {
    console.log(`first picture${what === "drawn" ? " drawn" : what}: cold page ${ms(page[key])}, bare ${ms(bare[key])}, ` +
      `ratio ${(page[key] / bare[key]).toFixed(2)}; warm (offline) page ${ms(warm[key])}, ratio ${(warm[key] / bare[key]).toFixed(2)}`);
  }

  for (const [what, result] of [["the bare page once it has instantiated the program's WebAssembly", instantiating],
    ["the bare page once it has instantiated an empty WebAssembly module", instantiatingEmpty],
    ["the page's HTML and stylesheet, a frame in place of the program", withoutProgram]]) {
    console.log(`first picture, ${what}: drawn ${ms(result.drawn)}, ratio ${(result.drawn / bare.drawn).toFixed(2)}; ` +
      `frame ${ms(result.shown)}, ratio ${(result.shown / bare.shown).toFixed(2)}`);
  }

  // Down walks the table (one cell repainted); Enter leaves it for the settings menu and Enter there builds a new pass.
  const keys = await keyToPicture(browser, url, programReady, ["ArrowDown"]);
  const passes = await keyToPicture(browser, url, programReady, ["Enter", "Enter"]);
  const bareKeys = await keyToPicture(browser, bareUrl, bareReady, ["ArrowDown"]);
  for (const [what, result] of [["Down in the table", keys], ["Enter (table, then a whole new pass)", passes], ["bare page", bareKeys]]) {
    console.log(`key to picture, ${what}: drawn median ${ms(median(result.drawn))}, 95th ${ms(percentile95(result.drawn))}; ` +
      `frame median ${ms(median(result.shown))}, 95th ${ms(percentile95(result.shown))}`);
  }

  // On the phone: a first visit from the Brotli files (the site's server),
  // from gzip alone and from the files as they are, the bare page and the
  // transport floor, in turns; each beside the limit its own bytes set, two
  // round trips (the page, then its script and WebAssembly together) or one
  // for the bare page.
  const phoneSites = [["Brotli", url], ...hosts.map(([name], n) => [name, hostUrls[n]])];
  const onPhoneResults = await coldFirstPictures(browser,
    [...phoneSites.map(([, at]) => ({ url: at, ready: programReady })), { url: bareUrl, ready: bareReady },
      { url: floorUrl, ready: bareReady }], onPhone);
  const floorOnPhone = onPhoneResults.pop();
  const bareOnPhone = onPhoneResults.pop();
  const bareBytes = Buffer.byteLength(barePage);
  console.log(`on Fast 3G with 4× CPU, first visit: bare page (${bareBytes} B, one round trip, limit ` +
    `${ms(linkLimit(bareBytes, 1))}): drawn ${ms(bareOnPhone.drawn)}, frame ${ms(bareOnPhone.shown)}`);
  const floorBytes = await firstLoadBytes(browser, floorUrl, bareReady);
  console.log(`on Fast 3G with 4× CPU, first visit: the bare page once it has the page's script and the compiled ` +
    `primary part (${floorBytes} B, limit ${ms(linkLimit(floorBytes, 2))}): drawn ${ms(floorOnPhone.drawn)} ` +
    `(${(floorOnPhone.drawn / linkLimit(floorBytes, 2)).toFixed(2)}× the limit)`);
  for (const [n, [name, at]] of phoneSites.entries()) {
    const bytes = await firstLoadBytes(browser, at, programReady);
    const limit = linkLimit(bytes, 2);
    const { drawn, shown } = onPhoneResults[n];
    console.log(`on Fast 3G with 4× CPU, first visit from ${name} (${bytes} B on the link, limit 2 × 150 ms + ` +
      `${ms((1000 * bytes) / fast3G.download)} = ${ms(limit)}): drawn ${ms(drawn)} (${(drawn / limit).toFixed(2)}× the limit, ` +
      `${(drawn / bareOnPhone.drawn).toFixed(2)}× the bare page), frame ${ms(shown)} (${(shown / limit).toFixed(2)}× the limit)`);
  }
  const packets = await packetsOnTheLink(url, ["", scriptFile, wasmFile]);
  console.log("on Fast 3G, the first load in whole packets of 1,500 B (headers included): " +
    packets.map(([file, bytes, count, spare]) => `${file} ${bytes} B in ${count} (${spare} B to spare)`).join(", "));
  if ((await firstLoadBytes(browser, url, programReady)) !== firstLoad.brotli) {
    throw new Error(`the site's server did not send the Brotli forms (${firstLoad.brotli} B)`);
  }
  for (const [what, prepare] of [["Fast 3G", onPhoneNetwork], ["Fast 3G with 4× CPU", onPhone]]) {
    const repeat = await warmFirstPicture(browser, { url, ready: programReady }, prepare);
    console.log(`on ${what}, repeat visit from the service worker: drawn ${ms(repeat.drawn)}, frame ${ms(repeat.shown)}`);
  }
  console.log(`browser: ${await browser.version()}, ${runs} runs`);
} finally {
  await browser.close();
  server.close();
  bareServer.close();
  floorServer.close();
  for (const host of hostServers) host.close();
  for (const dir of [bareDir, floorDir, ...hosts.map(([, at]) => at)]) rmSync(dir, { recursive: true, force: true });
}
