// The glyph outlines of the page's faces, written by web/glyph-outlines.mjs at build time.
declare module "opamp-glyph-outlines" {
  const faces: Record<string, {
    unitsPerEm: number; ascent: number; descent: number; capHeight: number; xHeight: number;
    glyphs: Record<string, [number, string]>;
  }>;
  export default faces;
}
