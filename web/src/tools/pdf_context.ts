// The part of a canvas's 2D context that the page, its charts and its formulas draw with, writing
// a one-page PDF instead of pixels: paths as path operators, texts as the glyph outlines of the
// Liberation faces (each text marked with its characters), so the file holds vectors only and
// needs no font.
import { faceOf, glyphOf, textAdvance, type Face } from "./glyph_faces.js";

type Matrix = [number, number, number, number, number, number];

interface State {
  fillStyle: string;
  strokeStyle: string;
  lineWidth: number;
  font: string;
  textAlign: CanvasTextAlign;
  textBaseline: CanvasTextBaseline;
  globalAlpha: number;
  matrix: Matrix;
}

// A pixel of the page is three quarters of a point, as a browser prints it at 96 dots per inch.
const kPointsPerPixel = 0.75;

function number(value: number): string {
  const rounded = Math.round(value * 1000) / 1000;
  return Object.is(rounded, -0) ? "0" : String(rounded);
}

function multiply(a: Matrix, b: Matrix): Matrix {
  return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
    a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]];
}

// A colour as the canvas takes it: #rgb, #rrggbb, rgb() or rgba(); the PDF's 0-to-1 parts.
export function colourParts(colour: string): { rgb: [number, number, number]; alpha: number } {
  const text = colour.trim().toLowerCase();
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/.exec(text);
  if (hex) {
    const digits = hex[1]!.length === 3 ? [...hex[1]!].map((d) => d + d).join("") : hex[1]!;
    const parts = [0, 2, 4].map((at) => parseInt(digits.slice(at, at + 2), 16) / 255);
    return { rgb: parts as [number, number, number], alpha: 1 };
  }
  const functional = /^rgba?\(([^)]*)\)$/.exec(text);
  if (functional) {
    const values = functional[1]!.split(/[\s,/]+/).filter(Boolean).map(Number);
    const [r = 0, g = 0, b = 0, a = 1] = values;
    return { rgb: [r / 255, g / 255, b / 255], alpha: a };
  }
  if (text === "white") return { rgb: [1, 1, 1], alpha: 1 };
  if (text === "transparent") return { rgb: [0, 0, 0], alpha: 0 };
  return { rgb: [0, 0, 0], alpha: 1 };
}

export class PdfContext {
  private readonly operators: string[] = [];
  private readonly saved: State[] = [];
  private readonly alphas = new Map<number, string>();
  private state: State = {
    fillStyle: "#000000", strokeStyle: "#000000", lineWidth: 1, font: "10px sans-serif",
    textAlign: "start", textBaseline: "alphabetic", globalAlpha: 1, matrix: [1, 0, 0, 1, 0, 0],
  };
  private path: string[] = [];
  // Where the path stands, in the canvas's own units, for a curve that starts there.
  private current: [number, number] = [0, 0];

  constructor(private readonly width: number, private readonly height: number) {}

  get fillStyle(): string { return this.state.fillStyle; }
  set fillStyle(value: string) { this.state.fillStyle = value; }
  get strokeStyle(): string { return this.state.strokeStyle; }
  set strokeStyle(value: string) { this.state.strokeStyle = value; }
  get lineWidth(): number { return this.state.lineWidth; }
  set lineWidth(value: number) { this.state.lineWidth = value; }
  get font(): string { return this.state.font; }
  set font(value: string) { this.state.font = value; }
  get textAlign(): CanvasTextAlign { return this.state.textAlign; }
  set textAlign(value: CanvasTextAlign) { this.state.textAlign = value; }
  get textBaseline(): CanvasTextBaseline { return this.state.textBaseline; }
  set textBaseline(value: CanvasTextBaseline) { this.state.textBaseline = value; }
  get globalAlpha(): number { return this.state.globalAlpha; }
  set globalAlpha(value: number) { this.state.globalAlpha = value; }

  save(): void {
    this.saved.push({ ...this.state });
    this.operators.push("q");
  }

  restore(): void {
    const state = this.saved.pop();
    if (!state) return;
    this.state = state;
    this.operators.push("Q");
  }

  setTransform(a: number, b: number, c: number, d: number, e: number, f: number): void {
    this.state.matrix = [a, b, c, d, e, f];
  }

  translate(x: number, y: number): void {
    this.state.matrix = multiply(this.state.matrix, [1, 0, 0, 1, x, y]);
  }

  scale(x: number, y: number): void {
    this.state.matrix = multiply(this.state.matrix, [x, 0, 0, y, 0, 0]);
  }

  rotate(angle: number): void {
    const cos = Math.cos(angle);
    const sin = Math.sin(angle);
    this.state.matrix = multiply(this.state.matrix, [cos, sin, -sin, cos, 0, 0]);
  }

  // Nothing is under the page's first drawing.
  clearRect(): void {}

  fillRect(x: number, y: number, width: number, height: number): void {
    this.beginPath();
    this.rect(x, y, width, height);
    this.fill();
  }

  strokeRect(x: number, y: number, width: number, height: number): void {
    this.beginPath();
    this.rect(x, y, width, height);
    this.stroke();
  }

  beginPath(): void {
    this.path = [];
  }

  moveTo(x: number, y: number): void {
    this.path.push(`${this.point(x, y)} m`);
    this.current = [x, y];
  }

  lineTo(x: number, y: number): void {
    this.path.push(`${this.point(x, y)} l`);
    this.current = [x, y];
  }

  bezierCurveTo(x1: number, y1: number, x2: number, y2: number, x: number, y: number): void {
    this.path.push(`${this.point(x1, y1)} ${this.point(x2, y2)} ${this.point(x, y)} c`);
    this.current = [x, y];
  }

  // As the cubic with the same shape: control points two thirds of the way to the quadratic's.
  quadraticCurveTo(cx: number, cy: number, x: number, y: number): void {
    const [sx, sy] = this.current;
    this.bezierCurveTo(sx + (2 / 3) * (cx - sx), sy + (2 / 3) * (cy - sy),
      x + (2 / 3) * (cx - x), y + (2 / 3) * (cy - y), x, y);
  }

  closePath(): void {
    this.path.push("h");
  }

  rect(x: number, y: number, width: number, height: number): void {
    this.moveTo(x, y);
    this.lineTo(x + width, y);
    this.lineTo(x + width, y + height);
    this.lineTo(x, y + height);
    this.closePath();
  }

  // Four cubic quarters, as near a circle as the eye can tell.
  ellipse(x: number, y: number, rx: number, ry: number): void {
    const k = 0.5523;
    this.moveTo(x + rx, y);
    this.bezierCurveTo(x + rx, y + k * ry, x + k * rx, y + ry, x, y + ry);
    this.bezierCurveTo(x - k * rx, y + ry, x - rx, y + k * ry, x - rx, y);
    this.bezierCurveTo(x - rx, y - k * ry, x - k * rx, y - ry, x, y - ry);
    this.bezierCurveTo(x + k * rx, y - ry, x + rx, y - k * ry, x + rx, y);
    this.closePath();
  }

  arc(x: number, y: number, radius: number): void {
    this.ellipse(x, y, radius, radius);
  }

  stroke(): void {
    if (!this.path.length) return;
    const { rgb, alpha } = colourParts(this.state.strokeStyle);
    if (alpha * this.state.globalAlpha <= 0) return;
    const [a, b, c, d] = this.state.matrix;
    const widthScale = Math.sqrt(Math.abs(a * d - b * c)) * kPointsPerPixel;
    this.operators.push(`${this.alpha(alpha)}${rgb.map(number).join(" ")} RG ` +
      `${number(this.state.lineWidth * widthScale)} w\n${this.path.join("\n")}\nS`);
  }

  fill(): void {
    if (!this.path.length) return;
    const { rgb, alpha } = colourParts(this.state.fillStyle);
    if (alpha * this.state.globalAlpha <= 0) return;
    this.operators.push(`${this.alpha(alpha)}${rgb.map(number).join(" ")} rg\n${this.path.join("\n")}\nf`);
  }

  // Held until the restore that matches the last save, as the canvas holds it.
  clip(): void {
    if (this.path.length) this.operators.push(`${this.path.join("\n")}\nW n`);
  }

  measureText(text: string): TextMetrics {
    const { face, size } = faceOf(this.state.font);
    return { width: textAdvance(face, text) * size / face.unitsPerEm } as TextMetrics;
  }

  fillText(text: string, x: number, y: number): void {
    const { face, size } = faceOf(this.state.font);
    const unit = size / face.unitsPerEm;
    const width = textAdvance(face, text) * unit;
    const align = this.state.textAlign;
    let left = x;
    if (align === "center") left -= width / 2;
    else if (align === "right" || align === "end") left -= width;
    const baseline = y + this.baselineShift(face) * unit;
    const saved = this.path;
    this.path = [];
    // The glyphs carry their text, which a viewer copies and finds.
    this.operators.push(`/Span << /ActualText <FEFF${utf16Hex(text)}> >> BDC`);
    let pen = left;
    for (const character of text) {
      const glyph = glyphOf(face, character);
      this.glyphPath(glyph[1], pen, baseline, unit);
      pen += glyph[0] * unit;
    }
    this.fill();
    this.operators.push("EMC");
    this.path = saved;
  }

  // The file, named by its title in a viewer's properties.
  blob(title: string): Blob {
    const width = number(this.width * kPointsPerPixel);
    const height = number(this.height * kPointsPerPixel);
    const content = this.operators.join("\n");
    const states = [...this.alphas].map(([alpha, name]) =>
      `/${name} << /ca ${number(alpha)} /CA ${number(alpha)} >>`).join(" ");
    const objects = [
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${width} ${height}] /Contents 4 0 R ` +
        `/Resources << /ExtGState << ${states} >> >> >>`,
      `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
      `<< /Title <FEFF${utf16Hex(title)}> /Producer (opamp-lab) >>`,
    ];
    let file = "%PDF-1.4\n";
    const offsets: number[] = [];
    objects.forEach((body, index) => {
      offsets.push(file.length);
      file += `${index + 1} 0 obj\n${body}\nendobj\n`;
    });
    const xref = file.length;
    file += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
    for (const offset of offsets) file += `${String(offset).padStart(10, "0")} 00000 n \n`;
    file += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R /Info 5 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
    return new Blob([file], { type: "application/pdf" });
  }

  // The page's pixels with y down, the PDF's points with y up.
  private point(x: number, y: number): string {
    const [a, b, c, d, e, f] = this.state.matrix;
    const px = a * x + c * y + e;
    const py = b * x + d * y + f;
    return `${number(px * kPointsPerPixel)} ${number((this.height - py) * kPointsPerPixel)}`;
  }

  private alpha(alpha: number): string {
    const total = Math.round(alpha * this.state.globalAlpha * 1000) / 1000;
    if (total >= 1) return this.alphas.size ? "/GS1 gs " : "";
    if (!this.alphas.has(1)) this.alphas.set(1, "GS1");
    let name = this.alphas.get(total);
    if (!name) {
      name = `GS${this.alphas.size + 1}`;
      this.alphas.set(total, name);
    }
    return `/${name} gs `;
  }

  // Where the canvas puts a text's baseline for each of its baselines, in font units below y.
  private baselineShift(face: Face): number {
    switch (this.state.textBaseline) {
      case "top":
      case "hanging":
        return face.ascent;
      case "middle":
        return (face.ascent - face.descent) / 2;
      case "bottom":
      case "ideographic":
        return -face.descent;
      default:
        return 0;
    }
  }

  // An outline in font units with y up, set at the pen on the baseline.
  private glyphPath(outline: string, x: number, y: number, unit: number): void {
    const place = (gx: number, gy: number): [number, number] => [x + gx * unit, y - gy * unit];
    for (const [, command, values] of outline.matchAll(/([MLQZ])([^MLQZ]*)/g)) {
      const n = (values ?? "").trim().split(/\s+/).filter(Boolean).map(Number);
      if (command === "M") {
        this.moveTo(...place(n[0]!, n[1]!));
      } else if (command === "L") {
        this.lineTo(...place(n[0]!, n[1]!));
      } else if (command === "Q") {
        const control = place(n[0]!, n[1]!);
        const to = place(n[2]!, n[3]!);
        this.quadraticCurveTo(control[0], control[1], to[0], to[1]);
      } else {
        this.closePath();
      }
    }
  }
}

function utf16Hex(text: string): string {
  let hex = "";
  for (let i = 0; i < text.length; ++i) hex += text.charCodeAt(i).toString(16).padStart(4, "0");
  return hex.toUpperCase();
}
