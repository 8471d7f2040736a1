// Writes the outlines of the Liberation faces the page draws its texts in, for the characters a
// page, a chart and a formula use, so that a PDF the page writes draws its texts as glyph paths:
//   node web/glyph-outlines.mjs OUTPUT.json [FONT_FOLDER]
// Each face: {"unitsPerEm", "ascent", "descent", "capHeight", "xHeight", "glyphs": {CHAR:
// [advance, "M x y L x y Q cx cy x y Z …"]}}, in font units with y up.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const kFaces = {
  sans: "LiberationSans-Regular.ttf",
  serif: "LiberationSerif-Regular.ttf",
  serifItalic: "LiberationSerif-Italic.ttf",
  serifBold: "LiberationSerif-Bold.ttf",
};

// Latin with its signs, Greek, Cyrillic, and the signs of formulas and units.
function characters() {
  const ranges = [[0x20, 0x7e], [0x391, 0x3c9], [0x410, 0x44f], [0x2013, 0x2014]];
  const singles = [0xa0, 0xab, 0xb0, 0xb1, 0xb2, 0xb3, 0xb5, 0xb7, 0xbb, 0xd7, 0x401, 0x451, 0x2026, 0x2032, 0x2033, 0x2116, 0x2122, 0x2126, 0x2190, 0x2191, 0x2192, 0x2193,
    0x2206, 0x2212, 0x221a, 0x221e, 0x2248, 0x2260, 0x2264, 0x2265, 0x2022];
  const codes = [];
  for (const [from, to] of ranges) for (let code = from; code <= to; ++code) codes.push(code);
  return [...codes, ...singles];
}

class Font {
  constructor(bytes) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    this.tables = {};
    const count = this.view.getUint16(4);
    for (let i = 0; i < count; ++i) {
      const entry = 12 + 16 * i;
      const tag = String.fromCharCode(...bytes.subarray(entry, entry + 4));
      this.tables[tag] = this.view.getUint32(entry + 8);
    }
    const head = this.tables.head;
    this.unitsPerEm = this.view.getUint16(head + 18);
    this.longOffsets = this.view.getInt16(head + 50) === 1;
    const hhea = this.tables.hhea;
    this.ascent = this.view.getInt16(hhea + 4);
    this.descent = -this.view.getInt16(hhea + 6);
    this.metricCount = this.view.getUint16(hhea + 34);
    const os2 = this.tables["OS/2"];
    this.xHeight = this.view.getInt16(os2 + 86);
    this.capHeight = this.view.getInt16(os2 + 88);
    this.map = this.readCmap();
  }

  // The Unicode BMP subtable, format 4.
  readCmap() {
    const v = this.view;
    const cmap = this.tables.cmap;
    const count = v.getUint16(cmap + 2);
    const map = new Map();
    for (let i = 0; i < count; ++i) {
      const platform = v.getUint16(cmap + 4 + 8 * i);
      const encoding = v.getUint16(cmap + 6 + 8 * i);
      const at = cmap + v.getUint32(cmap + 8 + 8 * i);
      if (platform !== 3 || encoding !== 1 || v.getUint16(at) !== 4) continue;
      const segments = v.getUint16(at + 6) / 2;
      const ends = at + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const ranges = deltas + 2 * segments;
      for (let s = 0; s < segments; ++s) {
        const end = v.getUint16(ends + 2 * s);
        const start = v.getUint16(starts + 2 * s);
        const delta = v.getInt16(deltas + 2 * s);
        const range = v.getUint16(ranges + 2 * s);
        for (let code = start; code <= end && code !== 0xffff; ++code) {
          let glyph;
          if (range === 0) {
            glyph = (code + delta) & 0xffff;
          } else {
            const slot = ranges + 2 * s + range + 2 * (code - start);
            glyph = v.getUint16(slot);
            if (glyph !== 0) glyph = (glyph + delta) & 0xffff;
          }
          if (glyph) map.set(code, glyph);
        }
      }
    }
    return map;
  }

  advance(glyph) {
    const index = Math.min(glyph, this.metricCount - 1);
    return this.view.getUint16(this.tables.hmtx + 4 * index);
  }

  glyphSpan(glyph) {
    const loca = this.tables.loca;
    const at = (i) => (this.longOffsets ? this.view.getUint32(loca + 4 * i)
      : 2 * this.view.getUint16(loca + 2 * i));
    return [at(glyph), at(glyph + 1)];
  }

  // Contours as lists of points {x, y, on}.
  contours(glyph, depth = 0) {
    const [from, to] = this.glyphSpan(glyph);
    if (to <= from || depth > 8) return [];
    const v = this.view;
    const at = this.tables.glyf + from;
    const contourCount = v.getInt16(at);
    if (contourCount < 0) return this.composite(at + 10, depth);
    const ends = [];
    for (let i = 0; i < contourCount; ++i) ends.push(v.getUint16(at + 10 + 2 * i));
    const pointCount = contourCount ? ends[contourCount - 1] + 1 : 0;
    let p = at + 10 + 2 * contourCount;
    p += 2 + v.getUint16(p);
    const flags = [];
    while (flags.length < pointCount) {
      const flag = v.getUint8(p++);
      flags.push(flag);
      if (flag & 8) {
        let repeat = v.getUint8(p++);
        while (repeat-- > 0) flags.push(flag);
      }
    }
    const coordinates = (short, same) => {
      const values = [];
      let value = 0;
      for (const flag of flags) {
        if (flag & short) {
          const step = v.getUint8(p++);
          value += flag & same ? step : -step;
        } else if (!(flag & same)) {
          value += v.getInt16(p);
          p += 2;
        }
        values.push(value);
      }
      return values;
    };
    const xs = coordinates(2, 16);
    const ys = coordinates(4, 32);
    const contours = [];
    let start = 0;
    for (const end of ends) {
      const points = [];
      for (let i = start; i <= end; ++i) points.push({ x: xs[i], y: ys[i], on: (flags[i] & 1) !== 0 });
      contours.push(points);
      start = end + 1;
    }
    return contours;
  }

  composite(p, depth) {
    const v = this.view;
    const contours = [];
    for (;;) {
      const flags = v.getUint16(p);
      const glyph = v.getUint16(p + 2);
      p += 4;
      let dx;
      let dy;
      if (flags & 1) {
        dx = v.getInt16(p);
        dy = v.getInt16(p + 2);
        p += 4;
      } else {
        dx = v.getInt8(p);
        dy = v.getInt8(p + 1);
        p += 2;
      }
      let [a, b, c, d] = [1, 0, 0, 1];
      const f2dot14 = (offset) => v.getInt16(offset) / 16384;
      if (flags & 8) {
        a = d = f2dot14(p);
        p += 2;
      } else if (flags & 0x40) {
        a = f2dot14(p);
        d = f2dot14(p + 2);
        p += 4;
      } else if (flags & 0x80) {
        [a, b, c, d] = [f2dot14(p), f2dot14(p + 2), f2dot14(p + 4), f2dot14(p + 6)];
        p += 8;
      }
      // Components placed by matching points are not among the faces' characters used here.
      if (!(flags & 2)) dx = dy = 0;
      for (const contour of this.contours(glyph, depth + 1)) {
        contours.push(contour.map((point) => ({ x: a * point.x + c * point.y + dx,
          y: b * point.x + d * point.y + dy, on: point.on })));
      }
      if (!(flags & 0x20)) break;
    }
    return contours;
  }

  // A contour as moves, lines and quadratic curves, with the on-curve points that two
  // neighbouring control points imply.
  path(glyph) {
    const round = (value) => Math.round(value);
    const parts = [];
    for (const contour of this.contours(glyph)) {
      if (contour.length === 0) continue;
      let first = contour.findIndex((point) => point.on);
      let points = contour;
      if (first < 0) {
        const a = contour[0];
        const b = contour[1] ?? a;
        points = [{ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, on: true }, ...contour];
        first = 0;
      }
      const ordered = [...points.slice(first), ...points.slice(0, first)];
      const start = ordered[0];
      parts.push(`M${round(start.x)} ${round(start.y)}`);
      let control = null;
      for (const point of [...ordered.slice(1), start]) {
        if (point.on) {
          parts.push(control ? `Q${round(control.x)} ${round(control.y)} ${round(point.x)} ${round(point.y)}`
            : `L${round(point.x)} ${round(point.y)}`);
          control = null;
        } else if (control) {
          const middle = { x: (control.x + point.x) / 2, y: (control.y + point.y) / 2 };
          parts.push(`Q${round(control.x)} ${round(control.y)} ${round(middle.x)} ${round(middle.y)}`);
          control = point;
        } else {
          control = point;
        }
      }
      parts.push("Z");
    }
    return parts.join("");
  }
}

function main([output, folder = "/usr/share/fonts/truetype/liberation2"]) {
  if (!output) throw new Error("usage: node web/glyph-outlines.mjs OUTPUT.json [FONT_FOLDER]");
  const faces = {};
  for (const [name, file] of Object.entries(kFaces)) {
    const font = new Font(readFileSync(join(folder, file)));
    const glyphs = {};
    for (const code of characters()) {
      const glyph = font.map.get(code);
      if (glyph === undefined) continue;
      glyphs[String.fromCodePoint(code)] = [font.advance(glyph), font.path(glyph)];
    }
    faces[name] = { unitsPerEm: font.unitsPerEm, ascent: font.ascent, descent: font.descent,
      capHeight: font.capHeight, xHeight: font.xHeight, glyphs };
  }
  writeFileSync(output, JSON.stringify(faces));
}

main(process.argv.slice(2));
