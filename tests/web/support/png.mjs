// Reads the PNG files the tests meet: the headless runner's 8-bit indexed
// pictures and the browser's 8-bit RGB and RGBA screenshots, into RGBA bytes.
import { inflateSync } from "node:zlib";

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
const channelsOf = { 2: 3, 3: 1, 6: 4 };  // by colour type

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
  return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
}

// Undoes the per-row filters; returns the raw samples, row after row.
function unfilter(data, width, height, bytesPerPixel) {
  const stride = width * bytesPerPixel;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= bytesPerPixel ? out[at + x - bytesPerPixel] : 0;
      const up = y > 0 ? out[at - stride + x] : 0;
      const upLeft = y > 0 && x >= bytesPerPixel ? out[at - stride + x - bytesPerPixel] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predicted === undefined) throw new Error(`PNG: unknown row filter ${filter}`);
      out[at + x] = (row[x] + predicted) & 255;
    }
  }
  return out;
}

// { width, height, rgba, indices }: indices only for an indexed picture.
export function decodePng(file) {
  if (!file.subarray(0, 8).equals(signature)) throw new Error("PNG: not a PNG file");
  let header = null, palette = null;
  const idat = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString("latin1", at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colourType: body[9], interlace: body[12] };
    } else if (type === "PLTE") {
      palette = body;
    } else if (type === "IDAT") {
      idat.push(body);
    }
    at += 12 + length;
  }
  const channels = header && channelsOf[header.colourType];
  if (!header || header.depth !== 8 || !channels || header.interlace !== 0 || (header.colourType === 3 && !palette)) {
    throw new Error("PNG: only non-interlaced 8-bit indexed, RGB and RGBA pictures are read here");
  }
  const { width, height } = header;
  const samples = unfilter(inflateSync(Buffer.concat(idat)), width, height, channels);
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    if (channels === 1) {
      palette.copy(rgba, i * 4, samples[i] * 3, samples[i] * 3 + 3);
    } else {
      samples.copy(rgba, i * 4, i * channels, i * channels + 3);
    }
    rgba[i * 4 + 3] = channels === 4 ? samples[i * 4 + 3] : 255;
  }
  return { width, height, rgba, indices: channels === 1 ? samples : null };
}
