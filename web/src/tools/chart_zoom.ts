// A chart's zoom and pan: the spans shown move to a dragged rectangle in a short animation, back
// to the automatic ones on undo, and shift with the mouse or the arrow keys.
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { Spans } from "../lab_types.js";
import {
  geometryOf, type Geometry, keyToPixel, pixelToKey, pixelToValue, valueToPixel,
} from "./chart_geometry.js";

const kAnimationMilliseconds = 200;

export class ChartZoom {
  private animation = 0;

  constructor(private readonly view: ChartView, private readonly lab: Lab) {}

  get zoomed(): boolean {
    return this.view.zoomed;
  }

  // The rectangle between two pixels of the plotting area.
  zoomToPixels(from: { x: number; y: number }, to: { x: number; y: number }): void {
    const geometry = geometryOf(this.view);
    if (!geometry) return;
    this.animateTo(spansBetween(geometry, from, to), true);
  }

  // At once, as a pinch follows the fingers: the rectangle between two pixels of a view the chart
  // showed, given by its geometry then.
  showPixels(geometry: Geometry, from: { x: number; y: number }, to: { x: number; y: number }): void {
    this.stop();
    const spans = spansBetween(geometry, from, to);
    if (validSpans(spans)) this.view.showSpans(spans);
  }

  undo(): void {
    if (!this.view.zoomed) return;
    this.animateTo(this.view.automaticSpans(), false);
  }

  // Without animation, as when a setup brings new curves.
  reset(): void {
    this.stop();
    if (this.view.zoomed) this.view.showSpans(null);
  }

  // The view moved by whole pixels; a chart that pans only vertically keeps its keys.
  panBy(dx: number, dy: number, keysToo: boolean): void {
    this.stop();
    const geometry = geometryOf(this.view);
    if (!geometry) return;
    const { keys, values } = geometry.spans;
    const shiftKey = (key: number): number => pixelToKey(geometry, keyToPixel(geometry, key) - dx);
    const shiftValue = (value: number): number =>
      pixelToValue(geometry, valueToPixel(geometry, value) - dy);
    this.view.showSpans({
      keys: keysToo ? [shiftKey(keys[0]), shiftKey(keys[1])] : [keys[0], keys[1]],
      values: [shiftValue(values[0]), shiftValue(values[1])],
    });
  }

  private animateTo(target: Spans, stayZoomed: boolean): void {
    this.stop();
    const start = this.view.shownSpans();
    if (!start || !validSpans(target)) return;
    const logarithmic = this.view.logarithmicBottom;
    const began = performance.now();
    const step = (now: number): void => {
      const t = Math.min(1, (now - began) / kAnimationMilliseconds);
      if (t >= 1) {
        this.stop();
        this.view.showSpans(stayZoomed ? target : null);
        return;
      }
      this.view.showSpans({
        keys: this.lab.interpolatedSpan(start.keys, target.keys, t, logarithmic),
        values: this.lab.interpolatedSpan(start.values, target.values, t, false),
      });
      this.animation = requestAnimationFrame(step);
    };
    this.animation = requestAnimationFrame(step);
    // Marked while it moves, so that whoever reads the axes can wait for the end.
    this.view.element.dataset["zooming"] = "";
  }

  private stop(): void {
    if (this.animation) cancelAnimationFrame(this.animation);
    this.animation = 0;
    delete this.view.element.dataset["zooming"];
  }
}

function spansBetween(geometry: Geometry, from: { x: number; y: number },
  to: { x: number; y: number }): Spans {
  const keys: [number, number] = [pixelToKey(geometry, Math.min(from.x, to.x)),
    pixelToKey(geometry, Math.max(from.x, to.x))];
  const values: [number, number] = [pixelToValue(geometry, Math.max(from.y, to.y)),
    pixelToValue(geometry, Math.min(from.y, to.y))];
  return { keys, values };
}

function validSpans(spans: Spans): boolean {
  return [...spans.keys, ...spans.values].every(Number.isFinite) &&
    spans.keys[1] > spans.keys[0] && spans.values[1] > spans.values[0];
}
