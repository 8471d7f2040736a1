// The current page as one picture, as the desktop saves it: the schematics, labels, fields,
// spinners, buttons and charts drawn where they stand, and with the formulas the lab's formula
// sheet at its right. PNG at three times the window's size; SVG and PDF as vectors.
import type { ChartView } from "../chart_view.js";
import type { FormulaSheet } from "../lab_types.js";
import { drawFormulaSheet } from "./formula_sheet.js";
import { PdfContext } from "./pdf_context.js";
import { drawPicture, pictureMarkup } from "./picture_vectors.js";
import { SvgContext } from "./svg_context.js";

export const kPageScale = 3;

export type PageFormat = "png" | "svg" | "pdf";

function box(element: HTMLElement): { left: number; top: number; width: number; height: number } {
  return { left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth,
    height: element.offsetHeight };
}

function bevel(context: CanvasRenderingContext2D, left: number, top: number, width: number,
  height: number, raised: boolean): void {
  context.fillStyle = raised ? "#ffffff" : "#808080";
  context.fillRect(left, top, width, 1);
  context.fillRect(left, top, 1, height);
  context.fillStyle = raised ? "#808080" : "#ffffff";
  context.fillRect(left, top + height - 1, width, 1);
  context.fillRect(left + width - 1, top, 1, height);
}

function drawElement(context: CanvasRenderingContext2D, element: HTMLElement,
  charts: readonly ChartView[], vectors: boolean): void {
  const place = box(element);
  const style = getComputedStyle(element);
  if (element.classList.contains("picture")) {
    const image = element.querySelector("img");
    const markup = vectors && image ? pictureMarkup(image.src) : null;
    if (markup) drawPicture(context, markup);
    else if (image?.complete && image.naturalWidth) context.drawImage(image, 0, 0);
  } else if (element.classList.contains("label")) {
    context.font = style.font;
    context.fillStyle = style.color;
    context.textBaseline = "middle";
    context.fillText(element.textContent ?? "", 0, place.height / 2);
  } else if (element.classList.contains("field") && element instanceof HTMLInputElement) {
    context.fillStyle = style.backgroundColor;
    context.fillRect(0, 0, place.width, place.height);
    bevel(context, 0, 0, place.width, place.height, false);
    context.font = style.font;
    context.fillStyle = style.color;
    context.textBaseline = "middle";
    context.fillText(element.value, 4, place.height / 2);
  } else if (element.classList.contains("spinner")) {
    const half = place.height / 2;
    for (const [top, up] of [[0, true], [half, false]] as const) {
      context.fillStyle = "#d4d0c8";
      context.fillRect(0, top, place.width, half);
      bevel(context, 0, top, place.width, half, true);
      const middle = top + half / 2;
      const centre = place.width / 2;
      context.fillStyle = "#000000";
      context.beginPath();
      context.moveTo(centre - 3, up ? middle + 1.5 : middle - 1.5);
      context.lineTo(centre + 3, up ? middle + 1.5 : middle - 1.5);
      context.lineTo(centre, up ? middle - 1.5 : middle + 1.5);
      context.fill();
    }
  } else if (element.classList.contains("bit-button")) {
    context.fillStyle = style.backgroundColor;
    context.fillRect(0, 0, place.width, place.height);
    bevel(context, 0, 0, place.width, place.height, true);
    context.font = style.font;
    context.fillStyle = style.color;
    context.textAlign = "center";
    context.textBaseline = "middle";
    context.fillText(element.textContent ?? "", place.width / 2, place.height / 2);
  } else if (element.classList.contains("chart")) {
    charts.find((chart) => chart.element === element)?.paint(context);
  }
}

// The page on its window's ground, then the formula sheet at its right where one is given.
export function drawPage(context: CanvasRenderingContext2D, sheet: HTMLElement,
  charts: readonly ChartView[], formulas: FormulaSheet | null, vectors: boolean): void {
  const { width, height } = pageSize(sheet, formulas);
  context.fillStyle = getComputedStyle(sheet.closest(".window") ?? sheet).backgroundColor || "#f0f0f0";
  context.fillRect(0, 0, width, height);
  for (const element of sheet.children) {
    if (!(element instanceof HTMLElement) || element.hidden) continue;
    const place = box(element);
    context.save();
    context.beginPath();
    context.rect(place.left, place.top, place.width, place.height);
    context.clip();
    context.translate(place.left, place.top);
    drawElement(context, element, charts, vectors);
    context.restore();
  }
  if (!formulas) return;
  context.save();
  context.translate(sheet.offsetWidth, 0);
  context.beginPath();
  context.rect(0, 0, formulas.width, formulas.height);
  context.clip();
  drawFormulaSheet(context, formulas);
  context.restore();
}

export function pageSize(sheet: HTMLElement, formulas: FormulaSheet | null): { width: number; height: number } {
  return { width: sheet.offsetWidth + (formulas?.width ?? 0),
    height: Math.max(sheet.offsetHeight, formulas?.height ?? 0) };
}

export function pageCanvas(sheet: HTMLElement, charts: readonly ChartView[],
  formulas: FormulaSheet | null = null): HTMLCanvasElement {
  const { width, height } = pageSize(sheet, formulas);
  const canvas = document.createElement("canvas");
  canvas.width = width * kPageScale;
  canvas.height = height * kPageScale;
  const context = canvas.getContext("2d");
  if (!context) return canvas;
  context.setTransform(kPageScale, 0, 0, kPageScale, 0, 0);
  drawPage(context, sheet, charts, formulas, false);
  return canvas;
}

export function pageSvg(sheet: HTMLElement, charts: readonly ChartView[], formulas: FormulaSheet | null,
  title: string): string {
  const { width, height } = pageSize(sheet, formulas);
  const svg = new SvgContext(width, height);
  drawPage(svg as unknown as CanvasRenderingContext2D, sheet, charts, formulas, true);
  return svg.text(title);
}

export function pagePdf(sheet: HTMLElement, charts: readonly ChartView[], formulas: FormulaSheet | null,
  title: string): Blob {
  const { width, height } = pageSize(sheet, formulas);
  const pdf = new PdfContext(width, height);
  drawPage(pdf as unknown as CanvasRenderingContext2D, sheet, charts, formulas, true);
  return pdf.blob(title);
}
