// One chart on a <canvas>: its panel, axes and curves drawn from the lab's own chart arithmetic
// (automatic ranges, thinned points, axis labels), sized for the screen's pixel density.
import {
  chartInset, drawBevel, kAxisColor, kAxisPadding, kGridColor, kLabelFont,
  kLabelHeight, kMinorTickLength, kPanelColor, kPlotColor, kTickLabelPadding, kTickLength,
  kTitleColor, kTitleFont, kTitleHeight, kTitlePadding, seriesColor,
} from "./chart_look.js";
import { PixelGrid } from "./pixel_grid.js";
import { drawPixelLine } from "./pixel_line.js";
import type { Lab } from "./lab.js";
import type {
  AxisLabelStyle, AxisTicks, ChartDescription, ChartOptions, SeriesDescription, Spans,
} from "./lab_types.js";

export interface Area {
  left: number;
  top: number;
  width: number;
  height: number;
}

type Ticks = AxisTicks;

interface AxisLabels {
  ticks: Ticks;
  texts: string[];
}

// The label font as the lab's tick rule measures it: each character's advance, then the height.
let labelMetrics: number[] | null = null;

function measuredLabelFont(context: CanvasRenderingContext2D, alphabet: string): number[] {
  if (labelMetrics) return labelMetrics;
  const metrics = [...alphabet].map((character) => textWidth(context, kLabelFont, character));
  metrics.push(kLabelHeight);
  if (context instanceof CanvasRenderingContext2D) labelMetrics = metrics;
  return metrics;
}

// Charts stacked one above the other with the same bottom axis: before one of them is drawn,
// each takes the left axis area that puts all their plotting areas on one left edge, as the lab
// decides it, so that a moment on the upper chart stands straight above the same on the lower.
export class ChartColumn {
  private aligning = false;

  constructor(private readonly charts: readonly ChartView[], private readonly lab: Lab) {
    for (const chart of charts) chart.column = this;
  }

  align(painting: ChartView): void {
    if (this.aligning) return;
    this.aligning = true;
    try {
      const starts = this.charts.map((chart) => chart.leftAreaStart());
      const wanted = this.charts.map((chart) => chart.wantedLeftArea());
      const areas = this.lab.alignedLeftAreas(starts, wanted);
      this.charts.forEach((chart, i) => {
        const changed = chart.setLeftArea(areas[i] ?? wanted[i]!);
        if (changed && chart !== painting) chart.draw();
      });
    } finally {
      this.aligning = false;
    }
  }
}

const kEmptySpans: Spans = { keys: [0, 5], values: [0, 5] };
const kEmptyLogSpans: Spans = { keys: [1, 10], values: [0, 5] };
// Widths of texts in a font, as measuring them again every frame costs more than drawing them.
const textWidths = new Map<string, number>();

function textWidth(context: CanvasRenderingContext2D, font: string, text: string): number {
  // Only a canvas's own measure is kept: a picture's context may measure otherwise.
  const kept = context instanceof CanvasRenderingContext2D;
  const key = `${font}\u0000${text}`;
  let width = kept ? textWidths.get(key) : undefined;
  if (width === undefined) {
    context.font = font;
    width = context.measureText(text).width;
    if (kept) {
      // Axis labels come and go with the curves; a long session must not keep them all.
      if (textWidths.size >= 4096) textWidths.clear();
      textWidths.set(key, width);
    }
  }
  return width;
}

export class ChartView {
  readonly element: HTMLElement;
  readonly canvas: HTMLCanvasElement;
  private readonly options: ChartOptions;
  private leftLabelsWidth = 30;
  // The left axis area its column of stacked charts gives it; null for a chart on its own.
  private leftArea: number | null = null;
  column: ChartColumn | null = null;
  // Where it stands on its page: as described, or where a stacked page puts it.
  private left = 0;
  private width = 0;
  private height = 0;
  // A chart on a page not shown is drawn when its page is shown.
  private stale = false;
  // Spans a person zoomed or panned to; null for the automatic ones.
  private fixedSpans: Spans | null = null;
  private drawn: { area: Area; spans: Spans } | null = null;
  // The spans were fixed while the chart had no curve to show.
  private fixedOverEmpty = false;
  // How many points each of its series holds, as the lab last reported.
  private readonly counts = new Map<string, number>();
  // The lab's automatic spans for one size of plotting area, kept until a series changes: asking
  // again writes their numbers out anew, which costs milliseconds.
  private automatic: { keyPixels: number; valuePixels: number; spans: Spans | null } | null = null;
  private canvasSize = "";
  // Whether the chart was zoomed when its description was last set; null for not set since the
  // curves changed.
  private describedZoom: boolean | null = null;
  // Called after every drawing, so that what lies over the chart follows its axes.
  readonly drawnListeners: (() => void)[] = [];

  // `zoom` is how much the page is enlarged on screen, so that the canvas keeps one of its pixels
  // per screen pixel.
  // `key` is the name the lab knows the chart by: its own on a page, "Form2.Chart17" in a window.
  constructor(readonly description: ChartDescription, readonly key: string,
    private readonly lab: Lab, private readonly zoom: () => number = () => 1) {
    this.options = description.options;
    this.element = document.createElement("div");
    this.element.className = "chart";
    this.element.dataset["name"] = description.name;
    this.element.setAttribute("role", "img");
    this.element.setAttribute("aria-label", description.accessibleName);
    this.element.tabIndex = 0;
    this.canvas = document.createElement("canvas");
    this.element.append(this.canvas);
    this.place(description.left, description.top, description.width, description.height);
  }

  place(left: number, top: number, width: number, height: number): void {
    Object.assign(this.element.style, {
      left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
    });
    this.left = left;
    this.width = width;
    this.height = height;
  }

  get needsDrawing(): boolean {
    return this.stale;
  }

  // Pinned copies of the curves, drawn faded behind the live ones: the series each was copied
  // from, read from the lab after the chart's own series.
  private pinned: { sources: readonly number[]; alpha: number } | null = null;

  get hasPinned(): boolean {
    return this.pinned !== null && this.pinned.sources.length > 0;
  }

  setPinned(pinned: { sources: readonly number[]; alpha: number } | null): void {
    this.pinned = pinned;
    this.dataChanged();
    this.draw();
  }

  // A series of this chart changed in the lab: its automatic spans are asked for anew. A view
  // zoomed or panned while the chart was empty gives way, so that the new curve comes into view.
  dataChanged(series?: string, count?: number): void {
    if (series !== undefined && count !== undefined) this.counts.set(series, count);
    if (this.fixedOverEmpty && !this.empty) {
      this.fixedSpans = null;
      this.fixedOverEmpty = false;
    }
    this.automatic = null;
    this.describedZoom = null;
  }

  // The curves and the zoom note as a screen reader reads them after the name, asked anew only
  // when either changed.
  private describe(): void {
    if (this.describedZoom === this.zoomed) return;
    this.describedZoom = this.zoomed;
    this.element.setAttribute("aria-description", this.lab.chartDescription(this.key, this.zoomed));
  }

  private get empty(): boolean {
    for (const count of this.counts.values()) if (count > 0) return false;
    return true;
  }

  // Shown unless it or what holds it is hidden; asking for its boxes would lay the page out again.
  private get shown(): boolean {
    return this.element.isConnected && this.element.closest("[hidden]") === null;
  }

  draw(): void {
    if (!this.shown) {
      this.stale = true;
      return;
    }
    this.stale = false;
    const ratio = (window.devicePixelRatio || 1) * this.zoom();
    const { width, height } = this;
    if (width <= 0 || height <= 0) return;
    // A new canvas size clears and reallocates the canvas, so it is set only when it changes.
    const size = `${width}x${height}@${ratio}`;
    if (size !== this.canvasSize) {
      this.canvasSize = size;
      this.canvas.width = Math.round(width * ratio);
      this.canvas.height = Math.round(height * ratio);
      this.canvas.style.width = `${width}px`;
      this.canvas.style.height = `${height}px`;
    }
    const context = this.canvas.getContext("2d");
    if (!context) return;
    // The panel's edges fall within screen pixels, so what lay there before is wiped first.
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.paint(context, kPanelColor, ratio);
    this.describe();
    for (const listener of this.drawnListeners) listener();
  }

  get logarithmicBottom(): boolean {
    return this.options.logarithmicBottom;
  }

  get zoomed(): boolean {
    return this.fixedSpans !== null;
  }

  // The plotting area and the spans of the last drawing, in the chart's own pixels.
  plotArea(): Area | null {
    return this.drawn?.area ?? null;
  }

  shownSpans(): Spans | null {
    return this.drawn?.spans ?? null;
  }

  automaticSpans(): Spans {
    const area = this.drawn?.area ?? this.plottingArea(this.leftLabelsWidth);
    const fixed = this.fixedSpans;
    this.fixedSpans = null;
    try {
      return this.spans(area);
    } finally {
      this.fixedSpans = fixed;
    }
  }

  // Given spans stay until null brings back the automatic ones.
  showSpans(spans: Spans | null): void {
    if (this.fixedSpans === null && spans !== null) {
      this.fixedOverEmpty = this.empty;
    }
    if (spans === null) this.fixedOverEmpty = false;
    this.fixedSpans = spans;
    this.draw();
  }

  // The whole chart on any 2D context whose origin is the chart's top-left corner; a saved picture
  // has it on white.
  paint(context: CanvasRenderingContext2D, panel = kPanelColor, ratio = 1): void {
    const grid = new PixelGrid(ratio);
    const { width, height } = this;
    context.fillStyle = panel;
    context.fillRect(0, 0, width, height);

    let area = this.plottingArea(this.leftLabelsWidth);
    let spans = this.spans(area);
    let left = this.leftLabels(spans, area);
    const measured = this.labelsWidth(context, left.texts);
    if (this.options.leftLabelsSize <= 0 && measured !== this.leftLabelsWidth) {
      this.leftLabelsWidth = measured;
      area = this.plottingArea(measured);
      spans = this.spans(area);
      left = this.leftLabels(spans, area);
    }
    if (this.column) {
      this.column.align(this);
      area = this.plottingArea(this.leftLabelsWidth);
      spans = this.spans(area);
      left = this.leftLabels(spans, area);
    }
    const bottom = this.bottomLabels(spans, area);

    context.fillStyle = kPlotColor;
    grid.fill(context, area.left, area.top, area.width, area.height);
    this.drawGrid(context, grid, area, spans, bottom.ticks, left.ticks);
    this.drawCurves(context, grid, area, spans);
    this.drawAxes(context, grid, area, spans, bottom, left);
    if (this.options.bevel) drawBevel(context, grid, width, height);
    this.drawn = { area, spans };
  }

  // Where its left axis area starts on the page, and how wide its own labels and title want it.
  leftAreaStart(): number {
    const inset = chartInset(this.options);
    const viewWidth = this.width - 2 * inset;
    return this.left + inset +
      Math.trunc((viewWidth * this.options.marginLeftPercent) / 100);
  }

  wantedLeftArea(): number {
    const context = this.canvas.getContext("2d");
    if (context && this.options.leftLabelsSize <= 0) {
      const area = this.plottingArea(this.leftLabelsWidth, false);
      const left = this.leftLabels(this.spans(area), area);
      this.leftLabelsWidth = this.labelsWidth(context, left.texts);
    }
    return this.ownLeftArea(this.leftLabelsWidth);
  }

  // True when the width given differs from the one it had.
  setLeftArea(pixels: number): boolean {
    const changed = pixels !== this.leftArea;
    this.leftArea = pixels;
    return changed;
  }

  private ownLeftArea(leftLabelsWidth: number): number {
    const leftTitle = this.description.leftTitle ? kTitlePadding + kTitleHeight : 0;
    return this.options.leftLabelsSize > 0
      ? kTickLength + kTickLabelPadding + this.options.leftLabelsSize + kTitlePadding + kTitleHeight
      : kTickLength + kTickLabelPadding + leftLabelsWidth + leftTitle + kAxisPadding;
  }

  private plottingArea(leftLabelsWidth: number, aligned = true): Area {
    const inset = chartInset(this.options);
    const viewWidth = this.width - 2 * inset;
    const viewHeight = this.height - 2 * inset;
    const o = this.options;
    const marginLeft = Math.trunc((viewWidth * o.marginLeftPercent) / 100);
    const marginTop = Math.trunc((viewHeight * o.marginTopPercent) / 100);
    const marginRight = Math.trunc((viewWidth * o.marginRightPercent) / 100);
    const marginBottom = Math.trunc((viewHeight * o.marginBottomPercent) / 100);
    const bottomTitle = this.description.bottomTitle ? kTitlePadding + kTitleHeight : 0;
    const axisBottom = kTickLength + kTickLabelPadding + kLabelHeight + bottomTitle + kAxisPadding;
    const axisLeft = aligned && this.leftArea !== null
      ? this.leftArea
      : this.ownLeftArea(leftLabelsWidth);
    const left = inset + marginLeft + axisLeft;
    const top = inset + marginTop + kAxisPadding;
    return {
      left,
      top,
      width: Math.max(1, this.width - inset - marginRight - kAxisPadding - left),
      height: Math.max(1, this.height - inset - marginBottom - axisBottom - top),
    };
  }

  private spans(area: Area): Spans {
    if (this.fixedSpans) return this.fixedSpans;
    const keyPixels = Math.round(area.width);
    const valuePixels = Math.round(area.height);
    const known = this.automatic;
    const spans = known && known.keyPixels === keyPixels && known.valuePixels === valuePixels
      ? known.spans
      : this.lab.chartSpans(this.key, keyPixels, valuePixels);
    this.automatic = { keyPixels, valuePixels, spans };
    if (spans) return spans;
    return this.options.logarithmicBottom ? kEmptyLogSpans : kEmptySpans;
  }

  private leftLabels(spans: Spans, area: Area): AxisLabels {
    return this.axisLabels(spans.values, Math.round(area.height), true, false,
      this.description.labels.left);
  }

  private bottomLabels(spans: Spans, area: Area): AxisLabels {
    const logarithmic = this.options.logarithmicBottom;
    return this.axisLabels(spans.keys, Math.round(area.width), false, logarithmic,
      this.description.labels.bottom);
  }

  private axisLabels(span: readonly [number, number], pixels: number, vertical: boolean,
    logarithmic: boolean, style: AxisLabelStyle): AxisLabels {
    const context = this.canvas.getContext("2d");
    const metrics = context ? measuredLabelFont(context, this.lab.labelAlphabet())
      : [...this.lab.labelAlphabet()].map(() => 6).concat(kLabelHeight);
    const ticks = this.lab.axisTicks(span[0], span[1], pixels, vertical, logarithmic, style,
      metrics);
    return { ticks, texts: ticks.labels };
  }

  private labelsWidth(context: CanvasRenderingContext2D, texts: readonly string[]): number {
    let widest = 0;
    for (const text of texts) widest = Math.max(widest, Math.ceil(textWidth(context, kLabelFont, text)));
    return widest;
  }

  private keyPixel(area: Area, spans: Spans): (key: number) => number {
    const [lower, upper] = spans.keys;
    if (this.options.logarithmicBottom) {
      const low = Math.log10(lower);
      const size = Math.log10(upper) - low || 1;
      return (key) => area.left + ((Math.log10(key) - low) / size) * area.width;
    }
    const size = upper - lower || 1;
    return (key) => area.left + ((key - lower) / size) * area.width;
  }

  private valuePixel(area: Area, spans: Spans): (value: number) => number {
    const [lower, upper] = spans.values;
    const size = upper - lower || 1;
    return (value) => area.top + area.height - ((value - lower) / size) * area.height;
  }

  private drawGrid(context: CanvasRenderingContext2D, grid: PixelGrid, area: Area, spans: Spans,
    bottom: Ticks, left: Ticks): void {
    const x = this.keyPixel(area, spans);
    const y = this.valuePixel(area, spans);
    context.fillStyle = kGridColor;
    if (this.options.bottomGridVisible) {
      for (const tick of bottom.major) grid.fill(context, x(tick), area.top, 0, area.height);
    }
    for (const tick of left.major) grid.fill(context, area.left, y(tick), area.width, 0);
  }

  private drawCurves(context: CanvasRenderingContext2D, grid: PixelGrid, area: Area,
    spans: Spans): void {
    const x = this.keyPixel(area, spans);
    const y = this.valuePixel(area, spans);
    context.save();
    // Inside the frame: a curve never lies on the plotting area's border lines.
    context.beginPath();
    const frame = grid.lineWidth;
    context.rect(grid.centre(area.left) + frame / 2, grid.centre(area.top) + frame / 2,
      grid.centre(area.left + area.width) - grid.centre(area.left) - frame,
      grid.centre(area.top + area.height) - grid.centre(area.top) - frame);
    context.clip();
    const own = this.description.series;
    const drawSeries = (series: SeriesDescription, index: number): void => {
      const points = this.lab.thinnedPoints(this.key, index, spans.keys[0], spans.keys[1],
        Math.round(area.width));
      if (points.length === 0) return;
      if (isPointSeries(series)) drawMarkers(context, grid, series, points, x, y);
      else if (series.look.lineVisible !== false) drawLine(context, grid, series, points, x, y);
    };
    if (this.pinned) {
      context.globalAlpha = this.pinned.alpha / 255;
      this.pinned.sources.forEach((source, at) => drawSeries(own[source]!, own.length + at));
      context.globalAlpha = 1;
    }
    own.forEach(drawSeries);
    context.restore();
  }

  private drawAxes(context: CanvasRenderingContext2D, grid: PixelGrid, area: Area, spans: Spans,
    bottom: AxisLabels, left: AxisLabels): void {
    const x = this.keyPixel(area, spans);
    const y = this.valuePixel(area, spans);
    const right = area.left + area.width;
    const base = area.top + area.height;
    context.fillStyle = kAxisColor;
    grid.fill(context, area.left, area.top, area.width + 1, 0);
    grid.fill(context, area.left, base, area.width + 1, 0);
    grid.fill(context, area.left, area.top, 0, area.height + 1);
    grid.fill(context, right, area.top, 0, area.height + 1);
    for (const tick of bottom.ticks.major) grid.fill(context, x(tick), base + 1, 0, kTickLength);
    for (const tick of bottom.ticks.minor) grid.fill(context, x(tick), base + 1, 0, kMinorTickLength);
    for (const tick of left.ticks.major) grid.fill(context, area.left - kTickLength, y(tick), kTickLength, 0);
    for (const tick of left.ticks.minor) {
      grid.fill(context, area.left - kMinorTickLength, y(tick), kMinorTickLength, 0);
    }

    context.font = kLabelFont;
    context.fillStyle = kAxisColor;
    context.textAlign = "center";
    context.textBaseline = "top";
    const labelsTop = base + kTickLength + kTickLabelPadding;
    bottom.ticks.major.forEach((tick, i) => {
      context.fillText(bottom.texts[i] ?? "", grid.centre(x(tick)), labelsTop);
    });
    context.textAlign = "right";
    context.textBaseline = "middle";
    const labelsRight = area.left - kTickLength - kTickLabelPadding;
    left.ticks.major.forEach((tick, i) => {
      context.fillText(left.texts[i] ?? "", labelsRight, grid.centre(y(tick)));
    });

    context.font = kTitleFont;
    context.fillStyle = kTitleColor;
    const bottomTitle = this.description.bottomTitle;
    if (bottomTitle) {
      drawTitle(context, grid, bottomTitle, area.left + area.width / 2,
        labelsTop + kLabelHeight + kTitlePadding);
    }
    const leftTitle = this.description.leftTitle;
    if (leftTitle) {
      const labels = this.options.leftLabelsSize > 0 ? this.options.leftLabelsSize : this.leftLabelsWidth;
      context.save();
      context.translate(labelsRight - labels - kTitlePadding - kTitleHeight, area.top + area.height / 2);
      context.rotate(-Math.PI / 2);
      drawTitle(context, grid, leftTitle, 0, 0);
      context.restore();
    }
  }
}

function isPointSeries(series: SeriesDescription): boolean {
  return series.look.kind.toLowerCase() === "point";
}

// A title centred on `centre` with its top at `top`, underlined.
function drawTitle(context: CanvasRenderingContext2D, grid: PixelGrid, text: string, centre: number,
  top: number): void {
  context.textAlign = "center";
  context.textBaseline = "top";
  context.fillText(text, centre, top);
  const width = textWidth(context, kTitleFont, text);
  grid.fill(context, centre - width / 2, top + kTitleHeight - 2, width, 0);
}

function drawLine(context: CanvasRenderingContext2D, grid: PixelGrid, series: SeriesDescription,
  points: Float64Array, x: (key: number) => number, y: (value: number) => number): void {
  context.strokeStyle = seriesColor(series.look.color);
  context.lineWidth = grid.lineWidth;
  if (points.length === 2) {
    context.fillStyle = context.strokeStyle;
    grid.fill(context, clampPixel(x(points[0]!)), clampPixel(y(points[1]!)), 0, 0);
    return;
  }
  const count = points.length / 2;
  const xs = new Float64Array(count);
  const ys = new Float64Array(count);
  for (let i = 0; i < count; ++i) {
    xs[i] = grid.centre(clampPixel(x(points[2 * i]!)));
    ys[i] = grid.centre(clampPixel(y(points[2 * i + 1]!)));
  }
  // A picture's vector context takes the curve as one path.
  if (onScreenCanvas(context)) {
    context.fillStyle = context.strokeStyle;
    drawPixelLine(context, xs, ys);
    return;
  }
  context.beginPath();
  for (let i = 0; i < count; ++i) {
    if (i === 0) context.moveTo(xs[i]!, ys[i]!);
    else context.lineTo(xs[i]!, ys[i]!);
  }
  context.stroke();
}

function drawMarkers(context: CanvasRenderingContext2D, grid: PixelGrid, series: SeriesDescription,
  points: Float64Array, x: (key: number) => number, y: (value: number) => number): void {
  const look = series.look;
  const width = look.markerWidth;
  const height = look.markerHeight;
  const circle = look.marker === "circle";
  context.strokeStyle = seriesColor(look.color);
  context.fillStyle = "#000000";
  context.lineWidth = grid.lineWidth;
  for (let i = 0; i + 1 < points.length; i += 2) {
    const px = grid.centre(clampPixel(x(points[i]!)));
    const py = grid.centre(clampPixel(y(points[i + 1]!)));
    context.beginPath();
    if (circle) context.ellipse(px, py, width / 2, height / 2, 0, 0, 2 * Math.PI);
    else context.rect(px - width / 2, py - height / 2, width, height);
    if (look.markerFilledBlack) context.fill();
    context.stroke();
  }
}

// A canvas's own context, not a picture's stand-in for one.
function onScreenCanvas(context: CanvasRenderingContext2D): boolean {
  return context instanceof CanvasRenderingContext2D;
}

// Far-off coordinates pulled in so the canvas never sees values it cannot draw.
function clampPixel(pixel: number): number {
  if (Number.isNaN(pixel)) return 1e5;
  return Math.min(1e5, Math.max(-1e5, pixel));
}
