// Everything a person does with one chart beyond the lab's own events: the hover readout, zoom
// into a dragged rectangle and its undo, panning, cursors, the keys, and the context menu.
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { ChartMenuEntryDescription } from "../lab_types.js";
import { chartCanvas, canvasPng, chartSvg, chartTabSeparated } from "./chart_export.js";
import { geometryOf, keyToPixel, valueToPixel, chartPoint } from "./chart_geometry.js";
import { ChartCursors, curveColors, type CursorName } from "./chart_cursors.js";
import type { ChartMenu, MenuEntry } from "./chart_menu.js";
import { ChartReadout } from "./chart_readout.js";
import { ChartTouch, type Point as TouchPoint } from "./chart_touch.js";
import { ChartZoom } from "./chart_zoom.js";
import { saveCsv } from "./csv_export.js";
import { showDoneNote } from "./done_note.js";
import { copyText, kPng, kSvg, saveFile } from "./download.js";
import type { PageFormat } from "./page_export.js";
import { printChart } from "./print_chart.js";
import { MeasurementsDialog } from "./measurements_dialog.js";
import type { SeriesPoints } from "./series_points.js";

// A finger this near a cursor's line takes the line.
const kFingerGrip = 20;
// An arrow key moves the view by this part of the plotting area.
const kKeyPanPart = 0.1;

export interface ChartToolsHost {
  lab: Lab;
  points: SeriesPoints;
  menu: ChartMenu;
  decimalPoint: string;
  // The whole page in a file format, for the charts that stand on a page.
  savePage: ((format: PageFormat) => void) | null;
  showFormulas(): void;
}

type Drag =
  | { kind: "zoom"; start: Point; band: HTMLElement }
  | { kind: "pan"; start: Point; last: Point; moved: boolean }
  | { kind: "cursor"; cursor: CursorName };

interface Point {
  x: number;
  y: number;
}

export class ChartTools {
  readonly zoom: ChartZoom;
  readonly readout: ChartReadout;
  readonly cursors: ChartCursors;
  private measurements: MeasurementsDialog | null = null;
  private readonly zoomMark: HTMLElement;
  private readonly cursorsHint: HTMLElement;
  // What the person last pointed with at this chart, for the words of the cursors' hint.
  private pointer: "mouse" | "touch" = "mouse";
  private markedZoomed = false;
  private drag: Drag | null = null;
  private pressedAt: Point | null = null;
  private steered: CursorName | null = null;
  private stepIndex: number | null = null;
  private readonly touch: ChartTouch;

  constructor(readonly view: ChartView, private readonly host: ChartToolsHost) {
    this.zoom = new ChartZoom(view, host.lab);
    this.cursors = new ChartCursors(view, host.lab, curveColors(view));
    this.readout = new ChartReadout(view, host.lab, () => this.cursors.readoutBox());
    this.zoomMark = document.createElement("div");
    this.zoomMark.className = "zoom-mark";
    this.zoomMark.dataset["name"] = "zoomMark";
    this.zoomMark.hidden = true;
    view.element.append(this.zoomMark);
    this.cursorsHint = document.createElement("div");
    this.cursorsHint.className = "cursor-hint";
    this.cursorsHint.dataset["name"] = "cursorsHint";
    this.cursorsHint.setAttribute("role", "status");
    this.cursorsHint.hidden = true;
    view.element.append(this.cursorsHint);
    view.drawnListeners.push(() => this.showZoomMark());
    view.drawnListeners.push(() => this.showCursorsHint());
    view.element.addEventListener("pointerdown", (event) => {
      this.pointer = event.pointerType === "touch" ? "touch" : "mouse";
    }, { capture: true });
    const element = view.element;
    this.touch = new ChartTouch(view, {
      tap: (point) => this.tap(point),
      menu: (clientX, clientY) => this.openMenu(clientX, clientY),
      cursorUnder: (point) => this.cursorUnder(point),
      moveCursor: (cursor, point) => {
        const key = this.cursors.keyAt(point.x);
        if (key !== null) this.placeCursor(cursor, key);
      },
      pinch: (geometry, from, to) => {
        this.readout.conceal();
        this.zoom.showPixels(geometry, from, to);
      },
    });
    // The mouse events a browser makes up after a touch are left out: the touch did its part.
    element.addEventListener("mousedown", (event) => {
      if (!this.touch.fromTouch(event)) this.press(event);
    });
    element.addEventListener("mousemove", (event) => {
      if (!this.drag && event.buttons === 0 && !this.touch.fromTouch(event)) this.hover(event);
    });
    element.addEventListener("mouseleave", (event) => {
      if (!this.drag && !this.touch.fromTouch(event)) this.readout.conceal();
    });
    element.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      // A finger held on the chart asks for the menu; a mouse's right button opens it on release.
      const pointer = (event as PointerEvent).pointerType;
      if (pointer === "touch" || pointer === "pen") this.openMenu(event.clientX, event.clientY);
    });
    element.addEventListener("keydown", (event) => this.keys(event));
    element.addEventListener("blur", () => {
      if (!host.menu.open) this.stopSteering();
    });
    document.addEventListener("mousemove", (event) => this.move(event));
    document.addEventListener("mouseup", (event) => this.release(event));
  }

  // The chart and name a series is reported under: a waveform window's chart is reported by its
  // own name, or by the key the page knows it by.
  seriesKey(name: string): string {
    const own = `${this.view.description.name}/${name}`;
    if (this.host.points.of(own).length > 0) return own;
    // A waveform window's reports name its series with the window first: "Form2.Series1".
    const dot = this.view.key.indexOf(".");
    const windowed = dot > 0 ? `${this.view.key}/${this.view.key.slice(0, dot + 1)}${name}` : null;
    if (windowed && this.host.points.of(windowed).length > 0) return windowed;
    return `${this.view.key}/${name}`;
  }

  openMenu(clientX: number, clientY: number): void {
    const view = this.view;
    const lab = this.host.lab;
    const stem = lab.exportName(view.key);
    const title = lab.exportTitle(view.key);
    const point = this.host.decimalPoint;
    const savePng = (scale: number) => () =>
      void saveFile(stem, kPng, () => canvasPng(chartCanvas(view, scale)));
    const runs: Record<string, (entry: ChartMenuEntryDescription) => void> = {
      saveSvg: () => void saveFile(stem, kSvg, () => chartSvg(view, title)),
      savePdf: () => void printChart(view, stem),
      copyImage: (entry) => void this.copyImage().then((copied) => this.noteDone(copied, entry)),
      saveData: (entry) => void saveCsv(lab, view.key, stem, point, entry.busyNote ?? ""),
      copyData: (entry) => void copyText(chartTabSeparated(view, lab, point))
        .then((copied) => this.noteDone(copied, entry)),
      print: () => void printChart(view, title),
      pinCurves: () => this.pin(true),
      unpinCurves: () => this.pin(false),
      cursors: () => {
        this.cursors.setActive(!this.cursors.active);
        this.showCursorsHint();
      },
      measurements: () => this.showMeasurements(),
      undoZoom: () => this.zoom.undo(),
      formulas: () => this.host.showFormulas(),
    };
    const savePage = this.host.savePage;
    if (savePage) runs["savePage"] = () => savePage("png");
    const described = lab.chartMenu(view.key, {
      cursorsOn: this.cursors.active, zoomed: this.zoom.zoomed, pinned: view.hasPinned,
      width: view.element.offsetWidth, height: view.element.offsetHeight,
    })?.entries ?? [];
    const entries: MenuEntry[] = [];
    for (const entry of described) {
      const run = runs[entry.name];
      const inner = entry.sizes?.map((size) => ({ name: size.name, caption: size.caption,
        run: savePng(size.scale) })) ?? (savePage ? entry.formats?.map((format) => ({
        name: `${entry.name}-${format.name}`, caption: format.caption,
        run: () => savePage(format.name as PageFormat) })) : undefined);
      if (!run && !inner) continue;
      entries.push({ name: entry.name, caption: entry.caption, enabled: entry.enabled,
        separatorBefore: entry.separatorBefore, run: () => run?.(entry),
        ...(inner ? { inner } : {}),
        ...(entry.checked === undefined ? {} : { checked: entry.checked }) });
    }
    this.readout.conceal();
    this.host.menu.show(entries, clientX, clientY, view.element);
  }

  private pin(pin: boolean): void {
    const pinned = this.host.lab.pinCurves(this.view.key, pin);
    this.view.setPinned(pin ? { sources: pinned.copies, alpha: pinned.alpha } : null);
  }

  private noteDone(copied: boolean, entry: ChartMenuEntryDescription): void {
    if (copied && entry.doneNote) showDoneNote(this.view.element, entry.doneNote);
  }

  // In the top margin at the right, over the panel and not the curves; in the corner left of the
  // bottom axis where the margin is too low. Shown from a zoom or pan until the view is reset.
  private showZoomMark(): void {
    const zoomed = this.view.zoomed;
    if (zoomed !== this.markedZoomed) {
      this.markedZoomed = zoomed;
      const mark = this.host.lab.zoomMark(zoomed);
      this.zoomMark.textContent = mark;
      this.zoomMark.hidden = !zoomed;
    }
    const area = this.view.plotArea();
    if (!zoomed || !area) return;
    const air = 2;
    const height = this.zoomMark.offsetHeight;
    const width = this.zoomMark.offsetWidth;
    const inset = 3;
    const above = area.top - inset >= height + air;
    const left = above ? area.left + area.width - width : inset;
    const top = above ? area.top - air - height : this.view.element.offsetHeight - inset - height;
    this.zoomMark.style.left = `${Math.round(left)}px`;
    this.zoomMark.style.top = `${Math.round(top)}px`;
  }

  // Shown while the lab has words for the cursors' state: from the tick until a cursor stands.
  private showCursorsHint(): void {
    const hint = this.cursorsHint;
    const placed = this.cursors.position("A") !== undefined || this.cursors.position("B") !== undefined;
    const area = this.view.plotArea();
    const text = this.host.lab.cursorsHint(this.pointer === "touch", this.cursors.active, placed);
    if (!text || !area) {
      hint.hidden = true;
      return;
    }
    hint.textContent = text;
    hint.hidden = false;
    const inset = 4;
    hint.style.left = `${Math.round(area.left + inset)}px`;
    hint.style.maxWidth = `${Math.max(0, Math.round(area.width - 2 * inset))}px`;
    hint.style.top = `${Math.round(area.top + area.height - inset - hint.offsetHeight)}px`;
  }

  // A cursor placed by a click, a tap, a drag or the keys.
  private placeCursor(cursor: CursorName, key: number): void {
    this.cursors.place(cursor, key);
    this.showCursorsHint();
  }

  showMeasurements(): void {
    this.measurements ??= new MeasurementsDialog(this.view, this.host.lab, this.host.decimalPoint);
    this.measurements.open();
  }

  private async copyImage(): Promise<boolean> {
    const blob = await canvasPng(chartCanvas(this.view, 1));
    return navigator.clipboard.write([new ClipboardItem({ "image/png": blob })])
      .then(() => true, () => false);
  }

  // A tap gives the chart the keys, as a click does; it reads out the point there, or with the
  // cursors on places A, then B, then moves the nearer one.
  private tap(point: TouchPoint): void {
    this.stopSteering();
    this.view.element.focus();
    const area = this.view.plotArea();
    if (!area || !this.host.lab.onPlottingArea(area, point.x, point.y)) {
      this.readout.conceal();
      return;
    }
    if (!this.cursors.active) {
      this.readout.showAt(point.x, point.y);
      return;
    }
    this.readout.conceal();
    const key = this.cursors.keyAt(point.x);
    if (key === null) return;
    this.placeCursor(this.cursorForTap(point.x), key);
  }

  private cursorForTap(x: number): CursorName {
    const a = this.cursors.position("A");
    const b = this.cursors.position("B");
    if (a === undefined) return "A";
    if (b === undefined) return "B";
    const geometry = geometryOf(this.view);
    if (!geometry) return "A";
    return Math.abs(keyToPixel(geometry, a) - x) <= Math.abs(keyToPixel(geometry, b) - x) ? "A" : "B";
  }

  private cursorUnder(point: TouchPoint): CursorName | null {
    const geometry = geometryOf(this.view);
    if (!this.cursors.active || !geometry) return null;
    let nearest: CursorName | null = null;
    let distance = kFingerGrip;
    for (const cursor of ["A", "B"] as const) {
      const at = this.cursors.position(cursor);
      if (at === undefined) continue;
      const apart = Math.abs(keyToPixel(geometry, at) - point.x);
      if (apart <= distance) {
        distance = apart;
        nearest = cursor;
      }
    }
    return nearest;
  }

  private hover(event: MouseEvent): void {
    const point = chartPoint(this.view, event);
    this.stepIndex = null;
    this.readout.showAt(point.x, point.y);
    const near = this.cursors.near(point.x);
    this.view.element.classList.toggle("over-cursor", near !== null);
  }

  private press(event: MouseEvent): void {
    const point = chartPoint(this.view, event);
    const area = this.view.plotArea();
    this.readout.conceal();
    this.stopSteering();
    // A click anywhere on the chart gives it the keys, as on the desktop.
    this.view.element.focus();
    if (event.button === 0) {
      if (!area || !this.host.lab.onPlottingArea(area, point.x, point.y)) return;
      event.preventDefault();
      this.pressedAt = point;
      const cursor = this.cursors.near(point.x);
      if (cursor) {
        this.drag = { kind: "cursor", cursor };
        return;
      }
      const band = document.createElement("div");
      band.className = "zoom-band";
      band.style.left = `${point.x}px`;
      band.style.top = `${point.y}px`;
      this.view.element.append(band);
      this.drag = { kind: "zoom", start: point, band };
    } else if (event.button === 1 || event.button === 2) {
      event.preventDefault();
      this.drag = { kind: "pan", start: point, last: point, moved: false };
    }
  }

  private move(event: MouseEvent): void {
    const drag = this.drag;
    if (!drag) return;
    const point = chartPoint(this.view, event);
    if (drag.kind === "zoom") {
      Object.assign(drag.band.style, {
        left: `${Math.min(drag.start.x, point.x)}px`, top: `${Math.min(drag.start.y, point.y)}px`,
        width: `${Math.abs(point.x - drag.start.x)}px`, height: `${Math.abs(point.y - drag.start.y)}px`,
      });
    } else if (drag.kind === "pan") {
      const dx = point.x - drag.last.x;
      const dy = point.y - drag.last.y;
      if (!dx && !dy) return;
      if (this.host.lab.panStarted(point.x - drag.start.x, point.y - drag.start.y)) drag.moved = true;
      if (!drag.moved) return;
      drag.last = point;
      this.panBy(dx, dy);
    } else {
      const key = this.cursors.keyAt(point.x);
      if (key !== null) this.placeCursor(drag.cursor, key);
    }
  }

  private release(event: MouseEvent): void {
    const drag = this.drag;
    if (!drag) return;
    const point = chartPoint(this.view, event);
    if (drag.kind === "zoom" && event.button === 0) {
      drag.band.remove();
      this.drag = null;
      const outcome = this.host.lab.zoomDrag(point.x - drag.start.x, point.y - drag.start.y);
      if (outcome === "undoZoom") {
        this.zoom.undo();
      } else if (outcome === "zoom") {
        this.zoom.zoomToPixels(drag.start, point);
      } else if (outcome === "click" && this.cursors.active && this.pressedAt) {
        const key = this.cursors.keyAt(point.x);
        if (key !== null) this.placeCursor(event.shiftKey ? "B" : "A", key);
      }
      this.pressedAt = null;
    } else if (drag.kind === "cursor" && event.button === 0) {
      this.drag = null;
      this.pressedAt = null;
    } else if (drag.kind === "pan" && (event.button === 1 || event.button === 2)) {
      this.drag = null;
      if (!drag.moved && event.button === 2) this.openMenu(event.clientX, event.clientY);
    }
  }

  private panBy(dx: number, dy: number): void {
    this.zoom.panBy(dx, dy, this.view.description.options.panning !== "vertical");
  }

  private keys(event: KeyboardEvent): void {
    if (event.defaultPrevented) return;
    const menuKey = event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey &&
      !event.ctrlKey && !event.altKey && !event.metaKey);
    if (menuKey) {
      event.preventDefault();
      this.openMenuByKeyboard();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    let handled = true;
    const area = this.view.plotArea();
    const step = area ? Math.max(1, Math.round(area.width * kKeyPanPart)) : 20;
    const stepUp = area ? Math.max(1, Math.round(area.height * kKeyPanPart)) : 20;
    if (event.key === "Escape" && this.steered) {
      this.stopSteering();
    } else if ((event.key === "Escape" || event.key === "Backspace") && this.zoom.zoomed) {
      this.zoom.undo();
    } else if ((event.code === "KeyA" || event.code === "KeyB") && this.cursors.active) {
      this.steer(event.code === "KeyA" ? "A" : "B");
    } else if (this.steered &&
      ["ArrowLeft", "ArrowRight", "Home", "End", "PageUp", "PageDown"].includes(event.key)) {
      this.stepSteered(event.key);
    } else if (event.key === "ArrowLeft") {
      this.panBy(step, 0);
    } else if (event.key === "ArrowRight") {
      this.panBy(-step, 0);
    } else if (event.key === "ArrowUp") {
      this.panBy(0, stepUp);
    } else if (event.key === "ArrowDown") {
      this.panBy(0, -stepUp);
    } else {
      handled = false;
    }
    if (!handled) return;
    event.preventDefault();
    // A waveform window would close on Escape; here Escape has done its part.
    event.stopPropagation();
  }

  private openMenuByKeyboard(): void {
    const area = this.view.plotArea();
    const box = this.view.element.getBoundingClientRect();
    const scale = box.width / (this.view.element.offsetWidth || 1);
    const x = area ? area.left + area.width / 2 : 0;
    const y = area ? area.top + area.height / 2 : 0;
    this.openMenu(box.left + x * scale, box.top + y * scale);
  }

  // The first shown curve's points, which the keys step along.
  private firstCurve(): Float64Array | null {
    const [first] = this.host.lab.shownCurves(this.view.key);
    const series = first === undefined ? undefined : this.view.description.series[first];
    return series ? this.host.points.of(this.seriesKey(series.name)) : null;
  }

  // A or B taken by the keys: it stands where it stood, or at the curve's point nearest the middle.
  private steer(cursor: CursorName): void {
    this.steered = cursor;
    const points = this.firstCurve();
    const geometry = geometryOf(this.view);
    if (!points || !geometry) {
      const middle = geometry ? geometry.area.left + geometry.area.width / 2 : 0;
      const key = this.cursors.keyAt(middle);
      if (key !== null) this.placeCursor(cursor, key);
      return;
    }
    const placed = this.cursors.position(cursor);
    let x = placed !== undefined ? keyToPixel(geometry, placed)
      : geometry.area.left + geometry.area.width / 2;
    if (placed === undefined) {
      // A new cursor: at the readout's point, or the middle, but never on the other cursor.
      if (this.stepIndex !== null) {
        x = keyToPixel(geometry, points[2 * Math.min(this.stepIndex, points.length / 2 - 1)]!);
      }
      const other = this.cursors.position(cursor === "A" ? "B" : "A");
      const { left, width } = geometry.area;
      x = this.host.lab.cursorStart(x, other === undefined ? undefined : keyToPixel(geometry, other),
        left, left + width);
    }
    const [first] = this.host.lab.shownCurves(this.view.key);
    const middle = geometry.area.top + geometry.area.height / 2;
    const lines = this.host.lab.chartReadout(this.view.key, x, middle, geometry.area,
      geometry.spans, true);
    this.stepIndex = lines.find((line) => line.series === first)?.point ?? 0;
    this.showStep(points);
  }

  // The lab steps along the first curve, to the next point that lands on another pixel.
  private stepSteered(key: string): void {
    const points = this.firstCurve();
    const geometry = geometryOf(this.view);
    if (!points || !geometry || this.stepIndex === null) return;
    const index = this.host.lab.readoutStep(this.view.key, this.stepIndex, key, geometry.area,
      geometry.spans);
    if (index === null) return;
    this.stepIndex = index;
    this.showStep(points);
  }

  private showStep(points: Float64Array): void {
    const geometry = geometryOf(this.view);
    if (!geometry || this.stepIndex === null || !this.steered) return;
    const key = points[2 * this.stepIndex]!;
    this.placeCursor(this.steered, key);
    this.readout.showAt(keyToPixel(geometry, key),
      valueToPixel(geometry, points[2 * this.stepIndex + 1]!), true);
  }

  private stopSteering(): void {
    if (this.steered) this.readout.conceal();
    this.steered = null;
    this.stepIndex = null;
  }
}
