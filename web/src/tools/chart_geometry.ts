// The chart's coordinates and its pixels, as the chart draws them: a logarithmic bottom axis in
// decades, the value axis upwards.
import type { Area, ChartView } from "../chart_view.js";
import type { Spans } from "../lab_types.js";

export interface Geometry {
  area: Area;
  spans: Spans;
  logarithmic: boolean;
}

export function geometryOf(view: ChartView): Geometry | null {
  const area = view.plotArea();
  const spans = view.shownSpans();
  if (!area || !spans) return null;
  return { area, spans, logarithmic: view.logarithmicBottom };
}

function keyScale(geometry: Geometry): [number, number] {
  const [lower, upper] = geometry.spans.keys;
  return geometry.logarithmic ? [Math.log10(lower), Math.log10(upper)] : [lower, upper];
}

export function keyToPixel(geometry: Geometry, key: number): number {
  const [low, high] = keyScale(geometry);
  const unit = geometry.logarithmic ? Math.log10(key) : key;
  return geometry.area.left + ((unit - low) / (high - low || 1)) * geometry.area.width;
}

export function pixelToKey(geometry: Geometry, pixel: number): number {
  const [low, high] = keyScale(geometry);
  const unit = low + ((pixel - geometry.area.left) / geometry.area.width) * (high - low);
  return geometry.logarithmic ? 10 ** unit : unit;
}

export function valueToPixel(geometry: Geometry, value: number): number {
  const [lower, upper] = geometry.spans.values;
  const { top, height } = geometry.area;
  return top + height - ((value - lower) / (upper - lower || 1)) * height;
}

export function pixelToValue(geometry: Geometry, pixel: number): number {
  const [lower, upper] = geometry.spans.values;
  const { top, height } = geometry.area;
  return lower + ((top + height - pixel) / height) * (upper - lower);
}

// A mouse event's or a finger's place in the chart's own pixels, whatever the page's scale on
// screen.
export function chartPoint(view: ChartView, event: { clientX: number; clientY: number }): { x: number; y: number } {
  const box = view.element.getBoundingClientRect();
  const scale = view.element.offsetWidth / (box.width || 1);
  return { x: (event.clientX - box.left) * scale, y: (event.clientY - box.top) * scale };
}
