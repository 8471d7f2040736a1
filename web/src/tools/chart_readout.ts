// The hover readout: beside the mouse, each shown curve's point nearest to it as "t = 12.5 мкс,
// Uвых = 3.2 В", after the curve's colour, with the point ringed on the chart.
import { seriesColor } from "../chart_look.js";
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { PixelBox } from "../lab_types.js";
import { geometryOf, insideArea, keyToPixel, nearestPointIndex, valueToPixel } from "./chart_geometry.js";
import type { SeriesPoints } from "./series_points.js";

const kMarkRadius = 4;

export type SeriesKey = (name: string) => string;

export function isShownCurve(view: ChartView, index: number, points: SeriesPoints,
  seriesKey: SeriesKey): boolean {
  const series = view.description.series[index];
  if (!series?.curveName) return false;
  const kind = series.look.kind.toLowerCase();
  if (kind !== "point" && series.look.lineVisible === false) return false;
  return points.of(seriesKey(series.name)).length > 0;
}

export class ChartReadout {
  readonly element: HTMLElement;
  private readonly marks: HTMLElement;
  private mouse: { x: number; y: number } | null = null;

  // `keepClear` gives the box the tooltip must not cover (the cursor readout), or null.
  constructor(private readonly view: ChartView, private readonly points: SeriesPoints,
    private readonly seriesKey: SeriesKey, private readonly lab: Lab,
    private readonly keepClear: () => PixelBox | null) {
    this.element = document.createElement("div");
    this.element.className = "chart-readout";
    this.element.dataset["name"] = "readout";
    this.element.setAttribute("role", "status");
    this.element.hidden = true;
    this.marks = document.createElement("div");
    this.marks.className = "chart-readout-marks";
    view.element.append(this.marks, this.element);
    // New curves, a zoom or a pan move the points under a mouse that stands still.
    view.drawnListeners.push(() => {
      if (this.mouse) this.showAt(this.mouse.x, this.mouse.y);
    });
  }

  get visible(): boolean {
    return !this.element.hidden;
  }

  showAt(x: number, y: number): void {
    this.mouse = { x, y };
    this.element.replaceChildren();
    this.marks.replaceChildren();
    const geometry = geometryOf(this.view);
    if (!geometry || !insideArea(geometry.area, x, y)) {
      this.hideBox();
      return;
    }
    const description = this.view.description;
    description.series.forEach((series, index) => {
      if (!isShownCurve(this.view, index, this.points, this.seriesKey)) return;
      const points = this.points.of(this.seriesKey(series.name));
      const nearest = nearestPointIndex(points, geometry, x, y);
      if (nearest === null) return;
      const key = points[2 * nearest]!;
      const value = points[2 * nearest + 1]!;
      const color = seriesColor(series.look.color);
      const line = document.createElement("div");
      line.className = "chart-readout-line";
      const swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.background = color;
      const text = document.createElement("span");
      text.textContent = this.lab.pointReading(this.view.key, key, value);
      line.append(swatch, text);
      this.element.append(line);
      const px = keyToPixel(geometry, key);
      const py = valueToPixel(geometry, value);
      // A point on the frame, such as the top of a curve, is ringed too.
      if (insideArea(geometry.area, px, py, kMarkRadius)) {
        const mark = document.createElement("div");
        mark.className = "chart-readout-mark";
        Object.assign(mark.style, {
          left: `${px - kMarkRadius}px`, top: `${py - kMarkRadius}px`, borderColor: color,
        });
        this.marks.append(mark);
      }
    });
    if (!this.element.childElementCount) {
      this.hideBox();
      return;
    }
    this.element.hidden = false;
    this.marks.hidden = false;
    this.place(x, y);
  }

  conceal(): void {
    this.mouse = null;
    this.hideBox();
  }

  text(): string {
    return [...this.element.children].map((line) => line.textContent ?? "").join("\n");
  }

  private hideBox(): void {
    this.element.hidden = true;
    this.marks.hidden = true;
  }

  // Beside the mouse, turned to the other side where it would leave the plotting area, and off
  // the cursor readout: where the lab places it.
  private place(x: number, y: number): void {
    const area = this.view.plotArea();
    if (!area) return;
    const size = { width: this.element.offsetWidth, height: this.element.offsetHeight };
    const chart = { width: this.view.element.offsetWidth, height: this.view.element.offsetHeight };
    const { left, top } = this.lab.tooltipPlace({ x, y }, size, area, chart, this.keepClear());
    this.element.style.left = `${Math.round(left)}px`;
    this.element.style.top = `${Math.round(top)}px`;
  }
}
