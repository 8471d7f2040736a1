// The hover readout: beside the mouse, each shown curve's point nearest to it as the lab reads it
// ("t = 12.5 мкс,  Uвых = 3.2 В"), after the curve's colour, with the point ringed on the chart.
import { seriesColor } from "../chart_look.js";
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { PixelBox } from "../lab_types.js";
import { geometryOf } from "./chart_geometry.js";

const kMarkRadius = 4;

export class ChartReadout {
  readonly element: HTMLElement;
  private readonly marks: HTMLElement;
  private mouse: { x: number; y: number; anywhere: boolean } | null = null;

  // `keepClear` gives the box the tooltip must not cover (the cursor readout), or null.
  constructor(private readonly view: ChartView, private readonly lab: Lab,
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
      if (this.mouse) this.showAt(this.mouse.x, this.mouse.y, this.mouse.anywhere);
    });
  }

  get visible(): boolean {
    return !this.element.hidden;
  }

  // The lab reads the points; `anywhere` for a point the keys stepped to, read also on the frame.
  showAt(x: number, y: number, anywhere = false): void {
    this.mouse = { x, y, anywhere };
    this.element.replaceChildren();
    this.marks.replaceChildren();
    const geometry = geometryOf(this.view);
    const lines = geometry
      ? this.lab.chartReadout(this.view.key, x, y, geometry.area, geometry.spans, anywhere) : [];
    for (const line of lines) {
      const series = this.view.description.series[line.series];
      const color = seriesColor(series?.look.color ?? 0);
      const row = document.createElement("div");
      row.className = "chart-readout-line";
      const swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.background = color;
      const text = document.createElement("span");
      text.textContent = line.text;
      row.append(swatch, text);
      this.element.append(row);
      if (line.ringed) {
        const mark = document.createElement("div");
        mark.className = "chart-readout-mark";
        Object.assign(mark.style, {
          left: `${line.pixelX - kMarkRadius}px`, top: `${line.pixelY - kMarkRadius}px`,
          borderColor: color,
        });
        this.marks.append(mark);
      }
    }
    if (!lines.length) {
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
