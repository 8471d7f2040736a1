// A chart as a picture on white (PNG drawn by the chart itself at a scale, SVG drawn by the same
// code into vectors) and its curves as a table (CSV for a spreadsheet, tab-separated for the clipboard).
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import { SvgContext } from "./svg_context.js";

const kWhite = "#FFFFFF";

export function chartCanvas(view: ChartView, scale: number): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  canvas.width = Math.round(view.element.offsetWidth * scale);
  canvas.height = Math.round(view.element.offsetHeight * scale);
  const context = canvas.getContext("2d");
  if (context) {
    context.setTransform(scale, 0, 0, scale, 0, 0);
    view.paint(context, kWhite);
  }
  return canvas;
}

export function canvasPng(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((done, fail) => canvas.toBlob(
    (blob) => (blob ? done(blob) : fail(new Error("no PNG"))), "image/png"));
}

export function chartSvg(view: ChartView, title: string): Blob {
  const svg = new SvgContext(view.element.offsetWidth, view.element.offsetHeight);
  view.paint(svg as unknown as CanvasRenderingContext2D, kWhite);
  return new Blob([svg.text(title)], { type: "image/svg+xml" });
}

// The same table tab-separated, so that a spreadsheet pastes the numbers into their own cells.
export function chartTabSeparated(view: ChartView, lab: Lab, decimalPoint: string): string {
  return csvRows(lab.chartCsv(view.key, decimalPoint)).map((row) => row.join("\t")).join("\n") + "\n";
}

// Cells of a CSV text: separated by "," or ";" (whichever the first line uses outside quotes),
// quoted cells with doubled quotes.
export function csvRows(text: string): string[][] {
  const firstLine = text.split("\n", 1)[0] ?? "";
  const separator = firstLine.replace(/"[^"]*"/g, "").includes(";") ? ";" : ",";
  const rows: string[][] = [];
  for (const line of text.split(/\r?\n/)) {
    if (!line) continue;
    const cells: string[] = [];
    let cell = "";
    let quoted = false;
    for (let i = 0; i < line.length; ++i) {
      const character = line[i]!;
      if (quoted) {
        if (character === '"' && line[i + 1] === '"') {
          cell += '"';
          ++i;
        } else if (character === '"') {
          quoted = false;
        } else {
          cell += character;
        }
      } else if (character === '"') {
        quoted = true;
      } else if (character === separator) {
        cells.push(cell);
        cell = "";
      } else {
        cell += character;
      }
    }
    cells.push(cell);
    rows.push(cells);
  }
  return rows;
}
