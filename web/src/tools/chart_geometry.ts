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

export function insideArea(area: Area, x: number, y: number, margin = 0): boolean {
  return x >= area.left - margin && x <= area.left + area.width + margin &&
    y >= area.top - margin && y <= area.top + area.height + margin;
}

// A mouse event's or a finger's place in the chart's own pixels, whatever the page's scale on
// screen.
export function chartPoint(view: ChartView, event: { clientX: number; clientY: number }): { x: number; y: number } {
  const box = view.element.getBoundingClientRect();
  const scale = view.element.offsetWidth / (box.width || 1);
  return { x: (event.clientX - box.left) * scale, y: (event.clientY - box.top) * scale };
}

// The spans between two others, t from 0 to 1; a logarithmic axis moves evenly in decades.
export function interpolatedSpan(from: [number, number], to: [number, number], t: number,
  logarithmic: boolean): [number, number] {
  if (logarithmic && from[0] > 0 && to[0] > 0) {
    const mix = (a: number, b: number): number =>
      10 ** (Math.log10(a) + (Math.log10(b) - Math.log10(a)) * t);
    return [mix(from[0], to[0]), mix(from[1], to[1])];
  }
  return [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
}

// The index of the point nearest to a pixel in x as the axis draws it; among points sharing that
// x, the one nearest in y. A logarithmic axis leaves out points at or below zero.
export function nearestPointIndex(points: Float64Array, geometry: Geometry, x: number,
  y: number): number | null {
  const count = points.length / 2;
  let begin = 0;
  if (geometry.logarithmic) begin = upperBound(points, begin, count, 0);
  if (begin >= count) return null;
  const key = pixelToKey(geometry, x);
  const after = lowerBound(points, begin, count, key);
  let nearest = after === count ? after - 1 : after;
  const distance = (i: number): number => Math.abs(keyToPixel(geometry, points[2 * i]!) - x);
  if (after !== begin && after !== count && distance(after - 1) <= distance(after)) nearest = after - 1;
  const sameKey = points[2 * nearest]!;
  let first = nearest;
  while (first > begin && points[2 * (first - 1)] === sameKey) --first;
  let best = first;
  const yDistance = (i: number): number => Math.abs(valueToPixel(geometry, points[2 * i + 1]!) - y);
  for (let i = first; i < count && points[2 * i] === sameKey; ++i) {
    if (yDistance(i) < yDistance(best)) best = i;
  }
  return best;
}

function lowerBound(points: Float64Array, begin: number, end: number, key: number): number {
  while (begin < end) {
    const middle = (begin + end) >> 1;
    if (points[2 * middle]! < key) begin = middle + 1;
    else end = middle;
  }
  return begin;
}

function upperBound(points: Float64Array, begin: number, end: number, key: number): number {
  while (begin < end) {
    const middle = (begin + end) >> 1;
    if (key < points[2 * middle]!) end = middle;
    else begin = middle + 1;
  }
  return begin;
}
