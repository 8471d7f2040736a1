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
}

// A page's or a waveform window's formulas; the note says why the last run gave no numbers.
export interface FormulaPanel {
  note: string;
  lines: FormulaLineDescription[];
}

// The lesson panel as the lab describes it (lesson_json.h); texts are the teacher's, shown as text.
export interface LessonHint {
  caption: string;
  text: string;
  opened: boolean;
}

export interface LessonTaskDescription {
  number: number;
  question: boolean;
  heading: string;
  text: string;
  state: "open" | "met" | "right" | "wrong";
  stateText: string;
  answerName: string;
  hints: LessonHint[];
}

export interface LessonDescription {
  windowTitle: string;
  title: string;
  text: string;
  checkCaption: string;
  resultCaption: string;
  resultTitle: string;
  studentCaption: string;
  tasks: LessonTaskDescription[];
  hidden: string[];
  locked: string[];
}
