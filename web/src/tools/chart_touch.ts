// A chart under fingers: a tap reads out the point there (or places a cursor), a long press opens
// the chart's menu, a finger on a cursor's line drags it, and two fingers pan and pinch the view.
// One finger moving up or down is left to the page, which scrolls on a phone.
import type { ChartView } from "../chart_view.js";
import type { CursorName } from "./chart_cursors.js";
import { chartPoint, geometryOf, type Geometry } from "./chart_geometry.js";

// A finger that moves less than this is still tapping or pressing.
const kTouchSlop = 10;
const kLongPressMilliseconds = 500;
// Fingers closer than this along an axis leave that axis's scale as it is.
const kPinchMinimum = 24;
// A second tap this soon and this near the first is a double tap, the double-click of a finger.
const kDoubleTapMilliseconds = 400;
const kDoubleTapSlop = 24;

export interface Point {
  x: number;
  y: number;
}

export interface TouchActions {
  tap(point: Point): void;
  menu(clientX: number, clientY: number): void;
  // The cursor whose line is under the finger, if any.
  cursorUnder(point: Point): CursorName | null;
  moveCursor(cursor: CursorName, point: Point): void;
  // The view shown between two pixels of the view the gesture began on.
  pinch(start: Geometry, from: Point, to: Point): void;
}

type Gesture =
  | { kind: "press"; start: Point; client: Point; timer: number }
  | { kind: "cursor"; cursor: CursorName }
  | { kind: "pinch"; geometry: Geometry; first: [Point, Point] }
  | { kind: "done" };

export class ChartTouch {
  private gesture: Gesture | null = null;
  private lastTouch = -Infinity;
  private lastTap: { at: number; client: Point } | null = null;

  constructor(private readonly view: ChartView, private readonly actions: TouchActions) {
    const element = view.element;
    element.addEventListener("touchstart", (event) => this.start(event), { passive: false });
    element.addEventListener("touchmove", (event) => this.move(event), { passive: false });
    element.addEventListener("touchend", (event) => this.end(event), { passive: false });
    element.addEventListener("touchcancel", () => this.cancel());
  }

  // A mouse event the browser made up from a touch, which the mouse's own handling leaves alone.
  fromTouch(event: MouseEvent): boolean {
    const capabilities = (event as MouseEvent & { sourceCapabilities?: { firesTouchEvents?: boolean } })
      .sourceCapabilities;
    return capabilities?.firesTouchEvents === true || performance.now() - this.lastTouch < 800;
  }

  private point(touch: Touch): Point {
    return chartPoint(this.view, touch);
  }

  private start(event: TouchEvent): void {
    this.lastTouch = performance.now();
    this.cancelPress();
    if (event.touches.length >= 2) {
      const geometry = geometryOf(this.view);
      const [a, b] = [event.touches[0]!, event.touches[1]!];
      this.gesture = geometry ? { kind: "pinch", geometry, first: [this.point(a), this.point(b)] }
        : { kind: "done" };
      event.preventDefault();
      return;
    }
    const touch = event.touches[0]!;
    const start = this.point(touch);
    const cursor = this.actions.cursorUnder(start);
    if (cursor) {
      this.gesture = { kind: "cursor", cursor };
      return;
    }
    const client = { x: touch.clientX, y: touch.clientY };
    const timer = window.setTimeout(() => {
      this.gesture = { kind: "done" };
      this.actions.menu(client.x, client.y);
    }, kLongPressMilliseconds);
    this.gesture = { kind: "press", start, client, timer };
  }

  private move(event: TouchEvent): void {
    this.lastTouch = performance.now();
    const gesture = this.gesture;
    if (!gesture) return;
    if (gesture.kind === "press") {
      const now = this.point(event.touches[0]!);
      if (Math.abs(now.x - gesture.start.x) + Math.abs(now.y - gesture.start.y) > kTouchSlop) {
        this.cancelPress();
        this.gesture = { kind: "done" };
      }
    } else if (gesture.kind === "cursor") {
      if (event.cancelable) event.preventDefault();
      this.actions.moveCursor(gesture.cursor, this.point(event.touches[0]!));
    } else if (gesture.kind === "pinch" && event.touches.length >= 2) {
      if (event.cancelable) event.preventDefault();
      this.pinch(gesture.geometry, gesture.first,
        [this.point(event.touches[0]!), this.point(event.touches[1]!)]);
    }
  }

  private end(event: TouchEvent): void {
    this.lastTouch = performance.now();
    const gesture = this.gesture;
    if (event.touches.length > 0) {
      // One finger of a pinch lifted: the rest of the touch does nothing more.
      if (gesture?.kind === "pinch") this.gesture = { kind: "done" };
      return;
    }
    this.gesture = null;
    if (!gesture) return;
    if (gesture.kind === "press") {
      this.cancelPress(gesture);
      this.actions.tap(gesture.start);
      this.noteTap(gesture.client);
    }
    // The browser's mouse events made from this touch would close the menu just opened, or place
    // a cursor again.
    if (event.cancelable) event.preventDefault();
  }

  // The browser's own double-click is kept from it with the tap's mouse events: a double tap makes
  // it again, for the page's handler (a modulator's chart opens its enlarged window).
  private noteTap(client: Point): void {
    const now = performance.now();
    const last = this.lastTap;
    const near = last && now - last.at <= kDoubleTapMilliseconds &&
      Math.abs(client.x - last.client.x) + Math.abs(client.y - last.client.y) <= kDoubleTapSlop;
    this.lastTap = near ? null : { at: now, client };
    if (!near) return;
    this.view.element.dispatchEvent(new MouseEvent("dblclick", {
      bubbles: true, cancelable: true, clientX: client.x, clientY: client.y, detail: 2,
    }));
  }

  private cancel(): void {
    this.cancelPress();
    this.gesture = null;
  }

  private cancelPress(gesture = this.gesture): void {
    if (gesture?.kind === "press") window.clearTimeout(gesture.timer);
  }

  // The point under the fingers' middle stays under it, and the view's size follows their
  // distance along each axis; a chart that pans only vertically keeps its keys.
  private pinch(geometry: Geometry, first: [Point, Point], now: [Point, Point]): void {
    const { area } = geometry;
    const middle = (points: [Point, Point]): Point =>
      ({ x: (points[0].x + points[1].x) / 2, y: (points[0].y + points[1].y) / 2 });
    const apart = (points: [Point, Point], axis: "x" | "y"): number =>
      Math.abs(points[0][axis] - points[1][axis]);
    const factor = (axis: "x" | "y"): number => {
      const before = apart(first, axis);
      const after = apart(now, axis);
      return before >= kPinchMinimum && after >= kPinchMinimum ? before / after : 1;
    };
    const keysToo = this.view.description.options?.panning !== "vertical";
    const from = middle(first);
    const to = middle(now);
    const sx = keysToo ? factor("x") : 1;
    const sy = factor("y");
    const left = keysToo ? from.x - (to.x - area.left) * sx : area.left;
    const top = from.y - (to.y - area.top) * sy;
    this.actions.pinch(geometry, { x: left, y: top },
      { x: left + area.width * sx, y: top + area.height * sy });
  }
}
