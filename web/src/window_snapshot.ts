// A waveform window's curves as the change reports delivered them. The window's chart shares its
// name with the page chart it enlarges, and the lab's chart functions find that page chart by the
// name, so the window keeps a copy of its points and ranges them by the lab's rules: the curve 4
// pixels inside, a flat curve widened by a tenth of its value (or by 1 at zero).
import type { ChartSource } from "./chart_source.js";
import type { SeriesDescription, Spans } from "./lab_types.js";

const kCurveInset = 4;

interface Span {
  lower: number;
  upper: number;
}

function widened(span: Span): Span {
  if (span.upper > span.lower) return span;
  const half = span.lower === 0 ? 1 : Math.abs(span.lower) * 0.1;
  return { lower: span.lower - half, upper: span.upper + half };
}

function padded(span: Span, pixels: number): [number, number] {
  if (pixels <= 2 * kCurveInset) return [span.lower, span.upper];
  const pad = ((span.upper - span.lower) * kCurveInset) / (pixels - 2 * kCurveInset);
  return [span.lower - pad, span.upper + pad];
}

export class WindowSnapshot implements ChartSource {
  private readonly curves: Float64Array[];

  constructor(private readonly series: readonly SeriesDescription[]) {
    this.curves = series.map(() => new Float64Array(0));
  }

  has(name: string): boolean {
    return this.series.some((series) => series.name === name);
  }

  take(name: string, points: Float64Array): void {
    const index = this.series.findIndex((series) => series.name === name);
    if (index >= 0) this.curves[index] = points.slice();
  }

  spans(keyPixels: number, valuePixels: number): Spans | null {
    let keys: Span | null = null;
    let values: Span | null = null;
    for (const points of this.curves) {
      for (let i = 0; i + 1 < points.length; i += 2) {
        const x = points[i]!;
        const y = points[i + 1]!;
        keys = keys ? { lower: Math.min(keys.lower, x), upper: Math.max(keys.upper, x) } : { lower: x, upper: x };
        values = values ? { lower: Math.min(values.lower, y), upper: Math.max(values.upper, y) } : { lower: y, upper: y };
      }
    }
    if (!keys || !values) return null;
    return { keys: padded(widened(keys), keyPixels), values: padded(widened(values), valuePixels) };
  }

  points(index: number): Float64Array {
    return this.curves[index] ?? new Float64Array(0);
  }
}
