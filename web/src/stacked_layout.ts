// A page on a narrow screen: the schematic, then one row per field (its caption, the field, its
// spinner and its unit, the hint below), the buttons and the charts, one under the other. The
// elements stay where they are in the document (the tab order is the page's); only their grid
// places are written, which the window's own absolute positions ignore.
import type { ChartView } from "./chart_view.js";
import type { Box, LabelDescription, PageDescription, SpinnerDescription } from "./lab_types.js";

// Texts on one row of the page stand within this many pixels of the field's top.
const kRowSlack = 8;
// A label whose end comes this close to a field's left edge is that field's caption; otherwise
// it is the unit of the field to its left.
const kCaptionReach = 20;
const kLabelFont = '16px "Times New Roman", "Liberation Serif", serif';
const kMinChartHeight = 180;
const kMaxPictureZoom = 1.5;

type Column = "caption" | "field" | "spinner" | "unit" | "whole";

interface Placement {
  row: number;
  column: Column;
}

const kColumns: Readonly<Record<Column, string>> = {
  caption: "1", field: "2", spinner: "3", unit: "4", whole: "1 / -1",
};

let measuring: CanvasRenderingContext2D | null = null;

function labelWidth(caption: string): number {
  measuring ??= document.createElement("canvas").getContext("2d");
  if (!measuring) return caption.length * 8;
  measuring.font = kLabelFont;
  return measuring.measureText(caption).width;
}

const sameRow = (a: { top: number }, b: { top: number }): boolean =>
  Math.abs(a.top - b.top) <= kRowSlack;

function byPlace(a: { top: number; left: number }, b: { top: number; left: number }): number {
  return sameRow(a, b) ? a.left - b.left : a.top - b.top;
}

function spinnerOf(field: Box, spinners: readonly SpinnerDescription[]): SpinnerDescription | undefined {
  return spinners.find((spinner) => (spinner.associate ?? spinner.stepped) === field.name) ??
    spinners.find((spinner) => sameRow(spinner, field) &&
      Math.abs(spinner.left - (field.left + field.width)) <= 2);
}

// Where each control of a page stands in the stacked grid, by name; a field's hint takes the row
// under its field, named "hint:" and the field's name.
export function stackedPlaces(page: PageDescription): Map<string, Placement> {
  const places = new Map<string, Placement>();
  let row = 1;
  for (const image of [...(page.images ?? [])].sort(byPlace)) {
    places.set(image.name, { row: row++, column: "whole" });
  }
  const fields = [...(page.fields ?? [])].sort(byPlace);
  const spinners = page.spinners ?? [];
  const fieldRows = new Map<string, number>();
  for (const field of fields) {
    fieldRows.set(field.name, row);
    places.set(field.name, { row, column: "field" });
    const spinner = spinnerOf(field, spinners);
    if (spinner) places.set(spinner.name, { row, column: "spinner" });
    places.set(`hint:${field.name}`, { row: row + 1, column: "whole" });
    row += 2;
  }
  for (const label of page.labels ?? []) {
    const owner = labelOwner(label, fields, spinners);
    const ownerRow = owner ? fieldRows.get(owner.field.name) : undefined;
    if (owner && ownerRow !== undefined) places.set(label.name, { row: ownerRow, column: owner.column });
  }
  for (const spinner of spinners) {
    if (!places.has(spinner.name)) places.set(spinner.name, { row: row++, column: "spinner" });
  }
  for (const label of [...(page.labels ?? [])].sort(byPlace)) {
    if (!places.has(label.name)) places.set(label.name, { row: row++, column: "whole" });
  }
  for (const button of [...(page.buttons ?? [])].sort(byPlace)) {
    places.set(button.name, { row: row++, column: "whole" });
  }
  for (const chart of [...(page.charts ?? [])].sort(byPlace)) {
    places.set(chart.name, { row: row++, column: "whole" });
  }
  return places;
}

function labelOwner(label: LabelDescription, fields: readonly Box[],
  spinners: readonly SpinnerDescription[]): { field: Box; column: Column } | null {
  const onRow = fields.filter((field) => sameRow(field, label));
  const end = label.left + labelWidth(label.caption);
  const next = onRow.filter((field) => field.left >= label.left).sort((a, b) => a.left - b.left)[0];
  if (next && next.left - end <= kCaptionReach) return { field: next, column: "caption" };
  const before = onRow.filter((field) => field.left < label.left)
    .sort((a, b) => b.left - a.left)[0];
  if (!before) return next ? { field: next, column: "caption" } : null;
  const spinner = spinnerOf(before, spinners);
  const right = spinner ? spinner.left + spinner.width : before.left + before.width;
  return label.left >= right - 2 ? { field: before, column: "unit" } : null;
}

// Writes the grid places on the sheet's elements once; `fit` sizes the charts to a width.
export class StackedPage {
  private readonly pictures: { element: HTMLElement; width: number }[] = [];

  constructor(sheet: HTMLElement, page: PageDescription, private readonly charts: readonly ChartView[]) {
    for (const image of page.images ?? []) {
      const element = sheet.querySelector<HTMLElement>(`.picture[data-name="${image.name}"]`);
      if (element) this.pictures.push({ element, width: image.width });
    }
    const places = stackedPlaces(page);
    for (const element of sheet.querySelectorAll<HTMLElement>("[data-name], [data-hint-for]")) {
      const hintFor = element.dataset["hintFor"];
      const name = hintFor ? `hint:${hintFor}` : element.dataset["name"] ?? "";
      const place = places.get(name);
      if (!place || element.parentElement !== sheet) continue;
      element.style.gridRow = String(place.row);
      element.style.gridColumn = kColumns[place.column];
      element.dataset["stackColumn"] = place.column;
    }
  }

  // Each chart across the given width, as tall as its own proportions make it within the screen's
  // height, and each schematic shrunk to the width or grown up to half as large again; null puts
  // them back where the window has them.
  fit(width: number | null, screenHeight: number): void {
    for (const picture of this.pictures) {
      picture.element.style.zoom = width === null ? "" : String(Math.min(kMaxPictureZoom, width / picture.width));
    }
    for (const chart of this.charts) {
      const box = chart.description;
      if (width === null) {
        chart.place(box.left, box.top, box.width, box.height);
        continue;
      }
      const proportional = Math.round((box.height * width) / box.width);
      const height = Math.max(kMinChartHeight, Math.min(proportional, Math.floor(screenHeight)));
      chart.place(0, 0, Math.floor(width), height);
    }
  }
}
