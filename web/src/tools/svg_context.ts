// The part of a canvas's 2D context that the chart draws with, writing SVG elements instead of
// pixels, so that a chart saved as SVG is the same picture in vectors. Text is measured by a real
// canvas so that the layout matches the screen.
type Matrix = [number, number, number, number, number, number];

interface State {
  fillStyle: string;
  strokeStyle: string;
  lineWidth: number;
  font: string;
  textAlign: CanvasTextAlign;
  textBaseline: CanvasTextBaseline;
  matrix: Matrix;
  clip: string | null;
}

function escape(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function round(value: number): string {
  return String(Math.round(value * 100) / 100);
}

function multiply(a: Matrix, b: Matrix): Matrix {
  return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
    a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]];
}

export class SvgContext {
  private readonly parts: string[] = [];
  private readonly clips: string[] = [];
  private readonly saved: State[] = [];
  private state: State = {
    fillStyle: "#000000", strokeStyle: "#000000", lineWidth: 1, font: "10px sans-serif",
    textAlign: "start", textBaseline: "alphabetic", matrix: [1, 0, 0, 1, 0, 0], clip: null,
  };
  private path = "";
  private readonly measurer: CanvasRenderingContext2D | null;

  constructor(private readonly width: number, private readonly height: number) {
    this.measurer = document.createElement("canvas").getContext("2d");
  }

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

  save(): void {
    this.saved.push({ ...this.state });
  }

  restore(): void {
    this.state = this.saved.pop() ?? this.state;
  }

  setTransform(a: number, b: number, c: number, d: number, e: number, f: number): void {
    this.state.matrix = [a, b, c, d, e, f];
  }

  translate(x: number, y: number): void {
    this.state.matrix = multiply(this.state.matrix, [1, 0, 0, 1, x, y]);
  }

  rotate(angle: number): void {
    const cos = Math.cos(angle);
    const sin = Math.sin(angle);
    this.state.matrix = multiply(this.state.matrix, [cos, sin, -sin, cos, 0, 0]);
  }

  fillRect(x: number, y: number, width: number, height: number): void {
    this.emit(`<rect x="${round(x)}" y="${round(y)}" width="${round(width)}" height="${round(height)}" fill="${this.state.fillStyle}"/>`);
  }

  beginPath(): void {
    this.path = "";
  }

  moveTo(x: number, y: number): void {
    this.path += `M${round(x)} ${round(y)}`;
  }

  lineTo(x: number, y: number): void {
    this.path += `L${round(x)} ${round(y)}`;
  }

  quadraticCurveTo(cx: number, cy: number, x: number, y: number): void {
    this.path += `Q${round(cx)} ${round(cy)} ${round(x)} ${round(y)}`;
  }

  closePath(): void {
    this.path += "Z";
  }

  rect(x: number, y: number, width: number, height: number): void {
    this.path += `M${round(x)} ${round(y)}h${round(width)}v${round(height)}h${round(-width)}Z`;
  }

  ellipse(x: number, y: number, rx: number, ry: number): void {
    this.path += `M${round(x - rx)} ${round(y)}a${round(rx)} ${round(ry)} 0 1 0 ${round(2 * rx)} 0` +
      `a${round(rx)} ${round(ry)} 0 1 0 ${round(-2 * rx)} 0Z`;
  }

  stroke(): void {
    if (!this.path) return;
    this.emit(`<path d="${this.path}" fill="none" stroke="${this.state.strokeStyle}" stroke-width="${this.state.lineWidth}"/>`);
  }

  fill(): void {
    if (!this.path) return;
    this.emit(`<path d="${this.path}" fill="${this.state.fillStyle}"/>`);
  }

  clip(): void {
    const id = `clip${this.clips.length}`;
    this.clips.push(`<clipPath id="${id}"><path d="${this.path}" transform="${this.transform()}"/></clipPath>`);
    this.state.clip = id;
  }

  measureText(text: string): TextMetrics {
    if (this.measurer) {
      this.measurer.font = this.state.font;
      return this.measurer.measureText(text);
    }
    return { width: text.length * 6 } as TextMetrics;
  }

  fillText(text: string, x: number, y: number): void {
    const anchor = this.state.textAlign === "center" ? "middle"
      : this.state.textAlign === "right" || this.state.textAlign === "end" ? "end" : "start";
    const baseline = this.state.textBaseline === "top" ? "text-before-edge"
      : this.state.textBaseline === "middle" ? "central" : "alphabetic";
    this.emit(`<text x="${round(x)}" y="${round(y)}" text-anchor="${anchor}" dominant-baseline="${baseline}" style="font: ${escape(this.state.font)}" fill="${this.state.fillStyle}">${escape(text)}</text>`);
  }

  // The title names the picture in a file manager's or a viewer's properties, as the desktop's do.
  text(title: string): string {
    return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${this.width}" height="${this.height}" viewBox="0 0 ${this.width} ${this.height}">\n<title>${escape(title)}</title>\n<defs>${this.clips.join("")}</defs>\n${this.parts.join("\n")}\n</svg>\n`;
  }

  private transform(): string {
    return `matrix(${this.state.matrix.map(round).join(" ")})`;
  }

  private emit(element: string): void {
    const drawn = `<g transform="${this.transform()}">${element}</g>`;
    // The clip's path carries the transform of its own time, so it hangs on an untransformed group.
    this.parts.push(this.state.clip ? `<g clip-path="url(#${this.state.clip})">${drawn}</g>` : drawn);
  }
}
