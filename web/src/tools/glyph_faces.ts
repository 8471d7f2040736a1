// The Liberation faces' outlines and advances, for the files the page writes with its texts as
// vectors (the PDF), and for the measures the lab lays the formulas out with.
import faces from "opamp-glyph-outlines";

export type Face = (typeof faces)[string] & object;
export type Glyph = [number, string];

const kFallback = "?";

// The face a CSS font names, by the first family of its list that is known: a serif face for
// Times and Liberation Serif, bold and italic as asked; Liberation Sans (Arial's twin) for the
// sans faces, which is what the page's "MS Sans Serif" and Tahoma fall back to.
export function faceOf(font: string): { face: Face; size: number } {
  const size = Number(/(\d+(?:\.\d+)?)px/.exec(font)?.[1] ?? 10);
  const families = font.slice(font.indexOf("px") + 2).split(",")
    .map((family) => family.trim().replace(/^["']|["']$/g, "").toLowerCase());
  const known = families.find((family) =>
    /^(liberation serif|times new roman|times|serif)$/.test(family) ||
    /^(liberation sans|arial|tahoma|ms sans serif|helvetica|sans-serif)$/.test(family)) ?? "";
  const isSerif = (/serif$/.test(known) && !/sans/.test(known)) || known.startsWith("times");
  const bold = /\bbold\b|\b[6-9]00\b/.test(font);
  const italic = /\bitalic\b|\boblique\b/.test(font);
  const name = !isSerif ? "sans" : italic ? "serifItalic" : bold ? "serifBold" : "serif";
  return { face: faces[name] ?? faces["sans"]!, size };
}

export function glyphOf(face: Face, character: string): Glyph {
  return face.glyphs[character] ?? face.glyphs[kFallback] ?? [face.unitsPerEm / 2, ""];
}

export function textAdvance(face: Face, text: string): number {
  let width = 0;
  for (const character of text) width += glyphOf(face, character)[0];
  return width;
}

// The formula face's measures in the lab's own words (its FormulaFaceTable): upright and italic
// Liberation Serif, per pixel of text size.
export function formulaFaceTable(): string {
  const upright = faces["serif"]!;
  const italic = faces["serifItalic"]!;
  const em = upright.unitsPerEm;
  const lines = [`cap ${upright.capHeight / em}`, `x ${upright.xHeight / em}`,
    `descent ${upright.descent / em}`];
  for (const [kind, face] of [["upright", upright], ["italic", italic]] as const) {
    for (const [character, [advance]] of Object.entries(face.glyphs)) {
      lines.push(`${kind} ${character.codePointAt(0)!.toString(16)} ${advance / face.unitsPerEm}`);
    }
  }
  return lines.join("\n");
}
