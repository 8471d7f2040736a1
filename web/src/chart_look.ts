// The common look of the charts, as on the desktop: silver panel with a raised bevel, white plotting
// area, grey grid, black axes with ticks outside, maroon bold underlined titles.
import type { ChartOptions } from "./lab_types.js";
import type { PixelGrid } from "./pixel_grid.js";

export const kPanelColor = "#C0C0C0";
export const kPlotColor = "#FFFFFF";
export const kGridColor = "#A0A0A4";
export const kAxisColor = "#000000";
export const kTitleColor = "#800000";
export const kLabelFont = '11px "Liberation Sans", Arial, sans-serif';
export const kTitleFont = 'bold 12px "Liberation Serif", "Times New Roman", serif';
export const kLabelHeight = 13;
export const kTitleHeight = 14;
export const kTickLength = 6;
export const kMinorTickLength = 4;
// Space between an axis's parts and around it, as the chart library keeps it.
export const kTickLabelPadding = 5;
export const kTitlePadding = 5;
export const kAxisPadding = 5;

const kBevel = 2;

export function chartInset(options: ChartOptions): number {
  return (options.bevel ? kBevel : 0) + options.borderWidth;
}

// The raised bevel on the panel's outermost pixels: light on the top and left, dark at the bottom
// and right, two pixels deep.
export function drawBevel(context: CanvasRenderingContext2D, grid: PixelGrid, width: number,
  height: number): void {
  for (let i = 0; i < kBevel; ++i) {
    const w = width - 2 * i;
    const h = height - 2 * i;
    const shadow = i === 0 ? "#404040" : "#808080";
    context.fillStyle = "#FFFFFF";
    grid.fill(context, i, i, w, 0);
    grid.fill(context, i, i, 0, h);
    context.fillStyle = shadow;
    grid.fill(context, i, i + h - 1, w, 0);
    grid.fill(context, i + w - 1, i, 0, h);
  }
}

export function seriesColor(color: number | string): string {
  if (typeof color === "string") return color.startsWith("#") ? color : `#${color}`;
  return `#${(color & 0xffffff).toString(16).padStart(6, "0")}`;
}
