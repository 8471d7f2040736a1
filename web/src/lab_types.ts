// The lab's descriptions and change reports as the module writes them in JSON. The description's
// and the reports' types are written by the build from the tables that write them.
export type * from "opamp-description-types";
import type { FieldDescription } from "opamp-description-types";

// Where a control stands on its page, as every control's description gives it.
export type Box = Pick<FieldDescription, "name" | "left" | "top" | "width" | "height">;

export interface Spans {
  keys: [number, number];
  values: [number, number];
}

export interface CursorPanel {
  curves: string[];
  rows: string[][];
  span: string;
}

export interface ChartMenuEntryDescription {
  name: string;
  caption: string;
  enabled: boolean;
  checked?: boolean;
  separatorBefore: boolean;
  // Shown a moment once the entry has done what leaves no trace (a copy).
  doneNote?: string;
  // Beside the progress bar of a long run.
  busyNote?: string;
  // The sizes an image is saved at, for an entry that opens them.
  sizes?: ImageSizeDescription[];
  // The file formats the page is saved in, for an entry that opens them.
  formats?: { name: string; caption: string }[];
}

export interface ImageSizeDescription {
  name: string;
  scale: number;
  caption: string;
}

export interface ChartMenuEntries {
  entries: ChartMenuEntryDescription[];
}

// A box in a chart's own pixels.
export interface PixelBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

// One axis's ticks and their labels, as the lab chooses them for the axis's length.
export interface AxisTicks {
  major: number[];
  minor: number[];
  labels: string[];
}

// One quantity of a formula panel: its symbol, the line in each form a person needs, the fields
// and series its symbols come from, and the series it draws (empty for a single quantity).
export interface FormulaLineDescription {
  symbol: string;
  plain: string;
  mathml: string;
  latex: string;
  sources: string[];
  curve: string;
  // Each quantity from a field or a curve, named for a screen reader: "Uc1 = 10 мВ".
  quantities: { source: string; name: string }[];
}

// A page's or a waveform window's formulas; the note says why the last run gave no numbers.
export interface FormulaPanel {
  note: string;
  lines: FormulaLineDescription[];
}

// The lesson panel as the lab describes it (lesson_json.h); texts are the teacher's, shown as text.
export interface LessonHint {
  caption: string;
  accessibleName: string;
  text: string;
  opened: boolean;
}

export interface LessonTaskDescription {
  number: number;
  question: boolean;
  heading: string;
  text: string;
  line: string;
  state: "open" | "met" | "right" | "wrong";
  stateText: string;
  // The quantity's unit, which a bare answer is in; empty for a ratio.
  unit: string;
  answerName: string;
  checkName: string;
  hints: LessonHint[];
}

export interface LessonDescription {
  windowTitle: string;
  title: string;
  text: string;
  checkCaption: string;
  resultCaption: string;
  resultTitle: string;
  resultFileName: string;
  studentCaption: string;
  tasks: LessonTaskDescription[];
  hidden: string[];
  locked: string[];
}

// The formula panel laid out by the lab as a sheet for a report (formula_sheet_json.h), in its
// pixels from the top left; strokes are one path of M, L and Q steps.
export interface FormulaSheet {
  width: number;
  height: number;
  note: { text: string; x: number; y: number; size: number } | null;
  lineWidth: number;
  runs: { x: number; y: number; text: string; size: number; italic: boolean }[];
  rules: [number, number, number, number][];
  strokes: string;
  links: { x: number; y: number; width: number; height: number; source: string }[];
}

// What the formula panel says (formulas_json.h).
export interface FormulaPanelWords {
  title: string;
  close: string;
  copyLatex: string;
  copyMathML: string;
  latexCopied: string;
  mathmlCopied: string;
  notCopied: string;
  savePage: string;
  print: string;
  printName: string;
  fileSuffix: string;
  noFormulas: string;
  lines: string;
  quantityHint: string;
}

// The menu on a page's background (page_menu_json.h).
export interface PageMenuEntries {
  entries: { name: string; caption: string; separatorBefore: boolean;
    formats?: { name: string; caption: string }[] }[];
}

