// The lab in the WebAssembly module, typed: texts go in as UTF-8 in memory of our own, answers come
// out as JSON read at once (the module reuses its answer buffer on the next call).
import type {
  AxisLabelStyle, AxisTicks, ChangeReport, ChartMenuEntries, CursorPanel, FormulaPanel, LabDescription,
  LessonDescription, PixelBox, Spans, FormulaPanelWords, FormulaSheet, PageMenuEntries,
} from "./lab_types.js";
import type { DraftDescription, TeacherMenu } from "./teacher_types.js";
import type { PanelLayout } from "./window_scale.js";

export type Arrow = "up" | "down";

// One line of a chart's hover readout: a shown curve's point nearest to the mouse, as the lab reads it.
export interface ReadoutLine {
  series: number;
  point: number;
  x: number;
  y: number;
  pixelX: number;
  pixelY: number;
  ringed: boolean;
  text: string;
}
export type PageStep = "next" | "previous" | "first" | "last";

// How a person changed a field's text, in the order the lab numbers them.
const kEditKinds = ["typing", "deleting", "paste", "clear", "other"] as const;
export type EditKind = typeof kEditKinds[number];

// What the chart menu depends on that the page knows: the chart's state and its size on screen.
export interface ChartMenuAsked {
  cursorsOn: boolean;
  zoomed: boolean;
  pinned: boolean;
  width: number;
  height: number;
}

// The user's decimal point for the browser's language, by the rule the desktop asks with its
// locale; the lab need not have started.
export function decimalPointFor(module: OpampModule, language: string): string {
  return new Lab(module).decimalPointFor(language);
}

// A message box's words, as the lab gives them.
export interface RefusalBox {
  title: string;
  text: string;
}

export class Lab {
  private alphabet: string | null = null;

  constructor(private readonly module: OpampModule) {}

  static start(module: OpampModule, decimalPoint: string): Lab {
    const lab = new Lab(module);
    lab.withTexts([decimalPoint], (point) => module._opamp_lab_start(point));
    return lab;
  }

  description(): LabDescription {
    return this.json(this.module._opamp_lab_description()) as LabDescription;
  }

  state(): ChangeReport {
    return this.report(this.module._opamp_lab_state());
  }

  clickArrow(spinner: string, arrow: Arrow): ChangeReport {
    return this.call([spinner], (name) => this.module._opamp_click_arrow(name, arrow === "up" ? 1 : 0));
  }

  setFieldText(field: string, text: string): ChangeReport {
    return this.call([field, text], (name, value) => this.module._opamp_set_field_text(name, value));
  }

  // A person's edit, of the kind the field's undo tells apart.
  editField(field: string, text: string, kind: EditKind): ChangeReport {
    return this.call([field, text], (name, value) =>
      this.module._opamp_edit_field(name, value, kEditKinds.indexOf(kind)));
  }

  fieldInterrupted(field: string): void {
    this.withTexts([field], (name) => this.module._opamp_field_interrupted(name));
  }

  // Ctrl+Z in a field or on its spinner, or the redo keys.
  undoField(field: string, redo: boolean): ChangeReport {
    return this.call([field], (name) => this.module._opamp_undo_field(name, redo ? 1 : 0));
  }

  fieldArrow(field: string, arrow: Arrow): ChangeReport {
    return this.call([field], (name) => this.module._opamp_field_arrow(name, arrow === "up" ? 1 : 0));
  }

  pressButton(button: string): ChangeReport {
    return this.call([button], (name) => this.module._opamp_press_button(name));
  }

  doubleClickChart(chart: string): ChangeReport {
    return this.call([chart], (name) => this.module._opamp_double_click_chart(name));
  }

  showPage(sheet: string): ChangeReport {
    return this.call([sheet], (name) => this.module._opamp_show_page(name));
  }

  // A keyboard step through the pages in tab order, wrapping around at either end.
  stepPage(step: PageStep): ChangeReport {
    return this.call([step], (name) => this.module._opamp_step_page(name));
  }

  closeWindow(window: string): ChangeReport {
    return this.call([window], (name) => this.module._opamp_close_window(name));
  }

  setupText(): string {
    return this.module.UTF8ToString(this.module._opamp_setup_text());
  }

  openSetup(text: string): ChangeReport {
    return this.call([text], (setup) => this.module._opamp_open_setup(setup));
  }

  openLessonLink(link: string): ChangeReport {
    return this.call([link], (text) => this.module._opamp_open_lesson_link(text));
  }

  lesson(): LessonDescription | null {
    return this.json(this.module._opamp_lesson()) as LessonDescription | null;
  }

  answerLesson(task: number, text: string): ChangeReport {
    return this.call([text], (answer) => this.module._opamp_lesson_answer(task, answer));
  }

  openLessonHint(task: number, hint: number): ChangeReport {
    return this.report(this.module._opamp_lesson_hint(task, hint));
  }

  lessonResult(student: string, date: Date): string {
    return this.withTexts([student], (name) => this.module.UTF8ToString(this.module
      ._opamp_lesson_result(name, date.getFullYear(), date.getMonth() + 1, date.getDate())));
  }

  // The teacher's mode: a lesson written from the page as it stands or, `fromLesson`, from the
  // lesson open now; an open lesson closes, and its hidden fields show their values again.
  startDraft(fromLesson: boolean): ChangeReport {
    return this.report(this.module._opamp_draft_start(fromLesson ? 1 : 0));
  }

  // The draft with the quantities of the page shown now; null outside the teacher's mode.
  draft(sheet: string): DraftDescription | null {
    return this.withTexts([sheet], (name) =>
      this.json(this.module._opamp_draft(name))) as DraftDescription | null;
  }

  teacherMenu(): TeacherMenu {
    return this.json(this.module._opamp_teacher_menu()) as TeacherMenu;
  }

  draftTitle(text: string): void {
    this.withTexts([text], (title) => this.module._opamp_draft_set_title(title));
  }

  draftText(text: string): void {
    this.withTexts([text], (words) => this.module._opamp_draft_set_text(words));
  }

  draftHide(field: string, hide: boolean): void {
    this.withTexts([field], (name) => this.module._opamp_draft_hide(name, hide ? 1 : 0));
  }

  draftLock(field: string, locked: boolean): void {
    this.withTexts([field], (name) => this.module._opamp_draft_lock(name, locked ? 1 : 0));
  }

  // A goal (with its target) or a question on a quantity of the page: false when the draft
  // refused it, and the draft then says why.
  draftAddTask(question: boolean, sheet: string, symbol: string, target: string,
    tolerance: string, text: string): boolean {
    return this.withTexts([sheet, symbol, target, tolerance, text], (...texts) =>
      this.module._opamp_draft_add_task(question ? 1 : 0, texts[0]!, texts[1]!, texts[2]!,
        texts[3]!, texts[4]!)) !== 0;
  }

  draftRemoveTask(task: number): void {
    this.module._opamp_draft_remove_task(task);
  }

  draftAddHint(task: number, text: string): boolean {
    return this.withTexts([text], (hint) => this.module._opamp_draft_add_hint(task, hint)) !== 0;
  }

  draftRemoveHint(task: number, hint: number): void {
    this.module._opamp_draft_remove_hint(task, hint);
  }

  // The draft opened as the student will see it, and back to writing it.
  previewDraft(on: boolean): ChangeReport {
    return this.report(this.module._opamp_draft_preview(on ? 1 : 0));
  }

  draftFileText(): string {
    return this.module.UTF8ToString(this.module._opamp_draft_file_text());
  }

  // The part of the page's address that carries the draft: "#lesson=…".
  draftLink(): string {
    return this.module.UTF8ToString(this.module._opamp_draft_link());
  }

  // The lesson in base64url that a page address's fragment carries, or null.
  lessonOfAddress(fragment: string): string | null {
    return this.withTexts([fragment], (text) =>
      this.json(this.module._opamp_lesson_of_address(text))) as string | null;
  }

  // Out of the teacher's mode; a preview ends first, and the page keeps the teacher's values.
  // The draft as it stands was saved or its link copied.
  draftKept(): void {
    this.module._opamp_draft_kept();
  }

  // Whether a setup file's text carries a lesson, which would take the draft's place.
  setupHoldsLesson(text: string): boolean {
    return this.withTexts([text], (setup) => this.module._opamp_setup_holds_lesson(setup)) !== 0;
  }

  endDraft(): ChangeReport {
    return this.report(this.module._opamp_draft_end());
  }


  chartSpans(chart: string, keyPixels: number, valuePixels: number): Spans | null {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_chart_spans(name, keyPixels, valuePixels))) as Spans | null;
  }

  axisLabels(ticks: readonly number[], maxDecimals: number, groupDigits: boolean,
    maxCharacters: number): string[] {
    if (ticks.length === 0) return [];
    const module = this.module;
    const address = module._malloc(ticks.length * 8);
    try {
      module.HEAPF64.set(ticks, address / 8);
      return this.json(module._opamp_axis_labels(address, ticks.length, maxDecimals,
        groupDigits ? 1 : 0, maxCharacters)) as string[];
    } finally {
      module._free(address);
    }
  }

  labelAlphabet(): string {
    this.alphabet ??= this.module.UTF8ToString(this.module._opamp_label_alphabet());
    return this.alphabet;
  }

  // `metrics`: the label font's advance of each character of labelAlphabet(), then its height.
  axisTicks(lower: number, upper: number, pixels: number, vertical: boolean, logarithmic: boolean,
    style: AxisLabelStyle, metrics: readonly number[]): AxisTicks {
    const module = this.module;
    const address = module._malloc(metrics.length * 8);
    try {
      module.HEAPF64.set(metrics, address / 8);
      return this.json(module._opamp_axis_ticks(lower, upper, pixels, vertical ? 1 : 0,
        logarithmic ? 1 : 0, style.maxDecimals, style.groupDigits ? 1 : 0, style.minimumStep,
        style.maxCharacters, style.fixedWidth, address)) as AxisTicks;
    } finally {
      module._free(address);
    }
  }

  alignedLeftAreas(starts: readonly number[], wanted: readonly number[]): number[] {
    const module = this.module;
    const count = starts.length;
    const address = module._malloc(Math.max(count, 1) * 12);
    try {
      module.HEAP32.set(starts, address / 4);
      module.HEAP32.set(wanted, address / 4 + count);
      module._opamp_aligned_left_areas(address, address + count * 4, count, address + count * 8);
      return Array.from(module.HEAP32.subarray(address / 4 + 2 * count, address / 4 + 3 * count));
    } finally {
      module._free(address);
    }
  }

  // (x, y) pairs of series `index` thinned to the pixel columns; a view valid until the next call.
  thinnedPoints(chart: string, index: number, keyLower: number, keyUpper: number,
    keyPixels: number): Float64Array {
    const module = this.module;
    const countAddress = module._malloc(4);
    try {
      const points = this.withTexts([chart], (name) =>
        module._opamp_thinned_points(name, index, keyLower, keyUpper, keyPixels, countAddress));
      const count = module.getValue(countAddress, "i32");
      if (!points || count <= 0) return new Float64Array(0);
      return new Float64Array(module.HEAPF64.buffer, points, count * 2);
    } finally {
      module._free(countAddress);
    }
  }

  // The hover readout for a mouse at (x, y) over a plotting area showing the spans given; with
  // `anywhere`, a point the keys stepped to is read also off the plotting area.
  chartReadout(chart: string, x: number, y: number, area: PixelBox, spans: Spans,
    anywhere = false): ReadoutLine[] {
    return this.withTexts([chart], (name) => this.json(this.module._opamp_chart_readout(name, x, y,
      area.left, area.top, area.width, area.height, spans.keys[0], spans.keys[1], spans.values[0],
      spans.values[1], anywhere ? 1 : 0))) as ReadoutLine[];
  }

  // The point of the first shown curve a key steps the readout to from point `from` (null for none
  // yet), or null for another key.
  readoutStep(chart: string, from: number | null, key: string, area: PixelBox,
    spans: Spans): number | null {
    const index = this.withTexts([chart, key], (name, named) => this.module._opamp_readout_step(
      name, from ?? -1, named, area.left, area.top, area.width, area.height, spans.keys[0],
      spans.keys[1], spans.values[0], spans.values[1]));
    return index < 0 ? null : index;
  }

  // What a left-button drag over the plotting area means when released so far from its press.
  zoomDrag(dx: number, dy: number): "zoom" | "undoZoom" | "click" | "" {
    return this.module.UTF8ToString(this.module._opamp_zoom_drag(dx, dy)) as
      "zoom" | "undoZoom" | "click" | "";
  }

  // Whether a right- or middle-button drag so far from its press pans rather than clicks.
  panStarted(dx: number, dy: number): boolean {
    return this.module._opamp_pan_started(dx, dy) !== 0;
  }

  // The box a setup file not opened brings: refused for `reason`, or with none, too large for
  // `bytes`; null for a file the lab reads.
  setupRefusal(fileName: string, bytes: number, reason = ""): RefusalBox | null {
    return this.withTexts([fileName, reason], (name, why) =>
      this.json(this.module._opamp_setup_refusal(name, bytes, why))) as RefusalBox | null;
  }

  // The box a lesson in the address brings when the lab refused it.
  lessonLinkRefusal(reason: string): RefusalBox {
    return this.withTexts([reason], (why) =>
      this.json(this.module._opamp_lesson_link_refusal(why))) as RefusalBox;
  }

  // Where the cursor panel starts: in the leftmost gap between the cursor lines wide enough for it.
  cursorPanelLeft(area: PixelBox, cursorPixels: (number | undefined)[], width: number,
    chartWidth: number): number {
    const [a, b] = [cursorPixels[0] ?? NaN, cursorPixels[1] ?? NaN];
    return this.module._opamp_cursor_panel_left(area.left, area.width, a, b, width, chartWidth);
  }

  // Whether a point stands on the plotting area, as the readout and a zoom's press take it.
  onPlottingArea(area: PixelBox, x: number, y: number): boolean {
    return this.module._opamp_on_plotting_area(area.left, area.top, area.width, area.height, x, y) !== 0;
  }

  // The indices of the chart's series a student reads.
  shownCurves(chart: string): number[] {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_shown_curves(name))) as number[];
  }

  // The span a fraction t of the way between two, as a zoom moves.
  interpolatedSpan(from: readonly [number, number], to: readonly [number, number], t: number,
    logarithmic: boolean): [number, number] {
    return this.json(this.module._opamp_interpolated_span(from[0], from[1], to[0], to[1], t,
      logarithmic ? 1 : 0)) as [number, number];
  }

  chartCsv(chart: string, decimalPoint: string): string {
    return this.withTexts([chart, decimalPoint], (name, point) =>
      this.module.UTF8ToString(this.module._opamp_chart_csv(name, point)));
  }

  chartMeasurements(chart: string): string[][] {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_chart_measurements(name))) as string[][];
  }

  chartMeasurementsCopy(chart: string, decimalPoint: string): string {
    return this.withTexts([chart, decimalPoint], (name, point) =>
      this.module.UTF8ToString(this.module._opamp_chart_measurements_copy(name, point)));
  }

  // The formula panel of the current page, or of a waveform window when one is named.
  formulas(window = ""): FormulaPanel {
    return this.withTexts([window], (name) =>
      this.json(this.module._opamp_formulas(name))) as FormulaPanel;
  }

  // What a screen reader hears of the runs since the last asking: the results they changed.
  formulaNews(): string {
    return this.module.UTF8ToString(this.module._opamp_formula_news());
  }

  // The formula panel as it stands counts as heard.
  formulaNewsHeard(): void {
    this.module._opamp_formula_news_heard();
  }

  // The formula panel laid out as a sheet `width` wide for a report, measured by the page's face
  // table; null for a table the lab cannot read.
  formulaSheet(face: string, width: number, textSize: number, window = ""): FormulaSheet | null {
    return this.withTexts([window, face], (name, table) =>
      this.json(this.module._opamp_formula_sheet(name, table, width, textSize))) as FormulaSheet | null;
  }

  formulaPanelWords(): FormulaPanelWords {
    return this.json(this.module._opamp_formula_panel_words()) as FormulaPanelWords;
  }

  pageMenu(): PageMenuEntries {
    return this.json(this.module._opamp_page_menu()) as PageMenuEntries;
  }

  // Where the window and the open side panels stand in a browser window (window_scale.ts).
  panelLayout(room: { width: number; height: number; finger: boolean }, windowWidth: number,
    windowHeight: number, openPanels: number): PanelLayout {
    return this.json(this.module._opamp_panel_layout(room.width, room.height, room.finger ? 1 : 0,
      windowWidth, windowHeight, openPanels)) as PanelLayout;
  }

  // The cursor panel's texts for cursors at a and b (undefined for one that does not stand).
  cursorPanel(chart: string, a: number | undefined, b: number | undefined): CursorPanel | null {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_cursor_panel(name, a ?? NaN, b ?? NaN))) as CursorPanel | null;
  }

  // The hover readout's line for a point of a curve on the chart.
  pointReading(chart: string, x: number, y: number): string {
    return this.withTexts([chart], (name) =>
      this.module.UTF8ToString(this.module._opamp_point_reading(name, x, y)));
  }

  chartDescription(chart: string, zoomed: boolean): string {
    return this.withTexts([chart], (name) =>
      this.module.UTF8ToString(this.module._opamp_chart_description(name, zoomed ? 1 : 0)));
  }

  decimalPointFor(language: string): string {
    return this.withTexts([language], (tag) =>
      this.module.UTF8ToString(this.module._opamp_decimal_point_for(tag)));
  }

  exportTitle(chart: string): string {
    return this.withTexts([chart], (name) =>
      this.module.UTF8ToString(this.module._opamp_export_title(name)));
  }

  exportName(chart: string): string {
    return this.withTexts([chart], (name) =>
      this.module.UTF8ToString(this.module._opamp_export_name(name)));
  }

  // The chart menu's entries, captions and what is enabled or ticked, as the lab decides them.
  chartMenu(chart: string, state: ChartMenuAsked): ChartMenuEntries | null {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_chart_menu(name, state.cursorsOn ? 1 : 0, state.zoomed ? 1 : 0,
        state.pinned ? 1 : 0, state.width, state.height))) as ChartMenuEntries | null;
  }

  // Begins a chart's table in chunks: its rows, or -1 for a chart with no curve.
  beginCsv(chart: string, decimalPoint: string): number {
    return this.withTexts([chart, decimalPoint], (name, point) =>
      this.module._opamp_csv_begin(name, point));
  }

  // The next chunk of at most `rows` rows as UTF-8 bytes of its own; empty once all is written,
  // null when the curves changed since the table began.
  nextCsvChunk(rows: number): Uint8Array<ArrayBuffer> | null {
    const length = this.module._opamp_csv_next(rows);
    if (length < 0) return null;
    const address = this.module._opamp_csv_chunk();
    const bytes = new Uint8Array(length);
    bytes.set(this.module.HEAPU8.subarray(address, address + length));
    return bytes;
  }

  // Pins copies of a chart's curves as they are now, or takes them away: the series each copy
  // was made from, and the opacity copies are drawn at (of 255).
  pinCurves(chart: string, pin: boolean): { alpha: number; copies: number[] } {
    return this.withTexts([chart], (name) =>
      this.json(this.module._opamp_pin_curves(name, pin ? 1 : 0))) as
      { alpha: number; copies: number[] };
  }

  zoomMark(zoomed: boolean): string {
    return this.module.UTF8ToString(this.module._opamp_zoom_mark(zoomed ? 1 : 0));
  }

  cursorsHint(touch: boolean, cursorsOn: boolean, cursorStands: boolean): string {
    return this.module.UTF8ToString(
      this.module._opamp_cursors_hint(touch ? 1 : 0, cursorsOn ? 1 : 0, cursorStands ? 1 : 0));
  }

  // Where a cursor that does not stand yet starts, so as not to hide the other one.
  cursorStart(wanted: number, other: number | undefined, left: number, right: number): number {
    return this.module._opamp_cursor_start(wanted, other ?? NaN, left, right);
  }

  // Where the point tooltip stands beside the mouse, off the box to keep clear (the cursor
  // readout).
  tooltipPlace(mouse: { x: number; y: number }, size: { width: number; height: number },
    area: PixelBox, chart: { width: number; height: number }, keepClear: PixelBox | null):
    { left: number; top: number } {
    const clear = keepClear ?? { left: 0, top: 0, width: 0, height: 0 };
    return this.json(this.module._opamp_tooltip_place(mouse.x, mouse.y, size.width, size.height,
      area.left, area.top, area.width, area.height, chart.width, chart.height, clear.left,
      clear.top, clear.width, clear.height)) as { left: number; top: number };
  }

  // The points of a reported series, made anew: memory growth may have moved the heap.
  seriesPoints(address: number, count: number): Float64Array {
    if (!address || count <= 0) return new Float64Array(0);
    return new Float64Array(this.module.HEAPF64.buffer, address, count * 2);
  }

  private call(texts: readonly string[], run: (...addresses: number[]) => number): ChangeReport {
    return this.withTexts(texts, (...addresses) => this.report(run(...addresses)));
  }

  private report(address: number): ChangeReport {
    return (this.json(address) ?? {}) as ChangeReport;
  }

  private json(address: number): unknown {
    if (!address) return null;
    return JSON.parse(this.module.UTF8ToString(address));
  }

  private withTexts<Result>(texts: readonly string[],
    run: (...addresses: number[]) => Result): Result {
    const module = this.module;
    const addresses = texts.map((text) => {
      const bytes = module.lengthBytesUTF8(text) + 1;
      const address = module._malloc(bytes);
      module.stringToUTF8(text, address, bytes);
      return address;
    });
    try {
      return run(...addresses);
    } finally {
      for (const address of addresses) module._free(address);
    }
  }
}
