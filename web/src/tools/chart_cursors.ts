// Cursors A and B: two dashed vertical lines on the chart, placed by a click (Shift+click for B)
// or steered with the keys, dragged by their lines, and a table at the top of the plotting area
// with each curve's value at A and B, their differences, and 1/|Δt| or B/A between them.
import { seriesColor } from "../chart_look.js";
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { PixelBox } from "../lab_types.js";
import { geometryOf, keyToPixel, pixelToKey } from "./chart_geometry.js";

export type CursorName = "A" | "B";
const kCursors: CursorName[] = ["A", "B"];
// Pixels either side of a cursor line that pick it up.
export const kGrip = 4;
const kPadding = 3;

export class ChartCursors {
  readonly element: HTMLElement;
  private readonly lines = new Map<CursorName, HTMLElement>();
  private readonly panel: HTMLElement;
  private readonly positions = new Map<CursorName, number>();
  private on = false;

  constructor(private readonly view: ChartView, private readonly lab: Lab,
    private readonly curveColor: (curve: string) => string | undefined) {
    this.element = document.createElement("div");
    this.element.className = "chart-cursors";
    this.element.hidden = true;
    for (const cursor of kCursors) {
      const line = document.createElement("div");
      line.className = `cursor-line cursor-${cursor.toLowerCase()}`;
      line.dataset["cursor"] = cursor;
      const tag = document.createElement("span");
      tag.className = "cursor-tag";
      tag.textContent = cursor;
      line.append(tag);
      line.hidden = true;
      this.lines.set(cursor, line);
      this.element.append(line);
    }
    this.panel = document.createElement("div");
    this.panel.className = "cursor-readout";
    this.panel.dataset["name"] = "cursorReadout";
    this.panel.setAttribute("role", "status");
    this.element.append(this.panel);
    view.element.append(this.element);
    view.drawnListeners.push(() => this.refresh());
  }

  get active(): boolean {
    return this.on;
  }

  setActive(active: boolean): void {
    this.on = active;
    if (!active) this.positions.clear();
    this.refresh();
  }

  position(cursor: CursorName): number | undefined {
    return this.positions.get(cursor);
  }

  place(cursor: CursorName, x: number): void {
    this.on = true;
    this.positions.set(cursor, x);
    this.refresh();
  }

  // The cursor whose line lies within the grip of a pixel column; B before A where both do.
  near(x: number): CursorName | null {
    const geometry = geometryOf(this.view);
    if (!geometry || !this.on) return null;
    let nearest: CursorName | null = null;
    let distance = kGrip + 1;
    for (const cursor of ["B", "A"] as CursorName[]) {
      const at = this.positions.get(cursor);
      if (at === undefined) continue;
      const d = Math.abs(keyToPixel(geometry, at) - x);
      if (d < distance) {
        nearest = cursor;
        distance = d;
      }
    }
    return nearest;
  }

  // The key under a pixel column, held inside the plotting area.
  keyAt(x: number): number | null {
    const geometry = geometryOf(this.view);
    if (!geometry) return null;
    const { left, width } = geometry.area;
    return pixelToKey(geometry, Math.min(Math.max(x, left), left + width));
  }

  // The readout's box in the chart, or null while it is not shown.
  readoutBox(): PixelBox | null {
    if (!this.on || this.panel.hidden) return null;
    return { left: this.panel.offsetLeft, top: this.panel.offsetTop,
      width: this.panel.offsetWidth, height: this.panel.offsetHeight };
  }

  text(): string {
    return [...this.panel.querySelectorAll("tr")]
      .map((row) => [...row.children].map((cell) => cell.textContent ?? "").join("\t"))
      .concat([...this.panel.querySelectorAll(".cursor-span")].map((line) => line.textContent ?? ""))
      .join("\n");
  }

  refresh(): void {
    this.element.hidden = !this.on;
    const geometry = geometryOf(this.view);
    if (!this.on || !geometry) return;
    const { area } = geometry;
    for (const cursor of kCursors) {
      const line = this.lines.get(cursor)!;
      const at = this.positions.get(cursor);
      const pixel = at === undefined ? NaN : keyToPixel(geometry, at);
      const shown = Number.isFinite(pixel) && pixel >= area.left && pixel <= area.left + area.width;
      line.hidden = !shown;
      if (!shown) continue;
      Object.assign(line.style, {
        left: `${Math.round(pixel)}px`, top: `${area.top}px`, height: `${area.height}px`,
      });
      // The letter beside the line, on the side with room for it.
      line.classList.toggle("tag-left", pixel + 16 > area.left + area.width);
    }
    this.fillPanel();
    this.placePanel();
  }

  // The rows and the line below them as the lab words them; here only laid out, with each curve's
  // colour before its name and the cursors' names in their colours.
  private fillPanel(): void {
    this.panel.replaceChildren();
    const panel = this.lab.cursorPanel(this.view.key, this.positions.get("A"),
      this.positions.get("B"));
    const [heading, ...rows] = panel?.rows ?? [];
    if (!panel || !heading) {
      this.panel.hidden = true;
      return;
    }
    this.panel.hidden = false;
    const table = document.createElement("table");
    const headingRow = table.insertRow();
    headingRow.className = "heading";
    heading.forEach((text, column) => {
      const cell = headingRow.insertCell();
      const curve = panel.curves[column - 2];
      if (curve !== undefined) {
        const swatch = document.createElement("span");
        swatch.className = "swatch";
        swatch.style.background = this.curveColor(curve) ?? "#000";
        cell.append(swatch);
      }
      cell.append(text);
    });
    for (const cells of rows) {
      const tr = table.insertRow();
      const name = cells[0] ?? "";
      cells.forEach((text, column) => {
        const cell = tr.insertCell();
        cell.textContent = text;
        if (column === 0 && kCursors.includes(name as CursorName)) {
          cell.className = `cursor-${name.toLowerCase()}-name`;
        }
      });
    }
    this.panel.append(table);
    if (panel.span) {
      const line = document.createElement("div");
      line.className = "cursor-span";
      line.textContent = panel.span;
      this.panel.append(line);
    }
  }

  // At the top of the plotting area, where the lab places it (clear of the cursor lines).
  private placePanel(): void {
    const geometry = geometryOf(this.view);
    if (!geometry || this.panel.hidden) return;
    const { area } = geometry;
    const chartWidth = this.view.element.offsetWidth;
    this.panel.style.maxWidth = `${Math.max(0, chartWidth - 2 * kPadding)}px`;
    const width = this.panel.offsetWidth;
    const pixels = kCursors.map((cursor) => {
      const at = this.positions.get(cursor);
      return at === undefined ? undefined : keyToPixel(geometry, at);
    });
    const left = this.lab.cursorPanelLeft(area, pixels, width, chartWidth);
    this.panel.style.left = `${left}px`;
    this.panel.style.top = `${area.top + 16 + kPadding}px`;
  }
}

export function curveColors(view: ChartView): (curve: string) => string | undefined {
  return (curve) => {
    const series = view.description.series.find((entry) => entry.curveName === curve);
    return series ? seriesColor(series.look.color) : undefined;
  };
}
