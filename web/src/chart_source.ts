// Where a chart's ranges and points come from: the lab's own chart arithmetic for a page's chart.
import type { Lab } from "./lab.js";
import type { Spans } from "./lab_types.js";

export interface ChartSource {
  // The axes' automatic ranges for a plotting area of that size, or null while nothing is drawn.
  spans(keyPixels: number, valuePixels: number): Spans | null;
  // Series `index`'s (x, y) pairs to draw, thinned to the pixel columns.
  points(index: number, keyLower: number, keyUpper: number, keyPixels: number): Float64Array;
}

export function labChart(lab: Lab, chart: string): ChartSource {
  return {
    spans: (keyPixels, valuePixels) => lab.chartSpans(chart, keyPixels, valuePixels),
    points: (index, keyLower, keyUpper, keyPixels) =>
      lab.thinnedPoints(chart, index, keyLower, keyUpper, keyPixels),
  };
}
