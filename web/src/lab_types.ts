// The lab's descriptions and change reports as the module writes them in JSON.
export interface Box {
  name: string;
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface LabelDescription {
  name: string;
  left: number;
  top: number;
  caption: string;
}

export interface FieldDescription extends Box {
  text: string;
  editable: boolean;
  accessibleName?: string;
}

export interface SpinnerDescription extends Box {
  associate?: string | null;
  // The field a free spinner's handler steps, or the associate.
  stepped?: string | null;
  min: number;
  max: number;
  increment: number;
  position: number;
}

export interface ImageDescription extends Box {
  resource: string;
}

export interface ButtonDescription extends Box {
  caption: string;
  fontPixels?: number;
}

export interface SeriesLook {
  kind: string;
  color: number | string;
  lineVisible?: boolean;
  marker?: string;
  markerWidth?: number;
  markerHeight?: number;
  markerFilledBlack?: boolean;
  widensRangesForMarkers?: boolean;
}

export interface SeriesDescription {
  name: string;
  curveName?: string | null;
  look: SeriesLook;
}

export interface ChartOptions {
  logarithmicBottom?: boolean;
  bottomMinimum?: number | null;
  panning?: string;
  marginLeftPercent?: number;
  marginTopPercent?: number;
  marginRightPercent?: number;
  marginBottomPercent?: number;
  borderWidth?: number;
  leftLabelsSize?: number;
  bottomGridVisible?: boolean;
  labelIncrement?: number;
  bevel?: boolean;
}

export interface ChartDescription extends Box {
  // The column of stacked charts with one bottom axis it stands in, if any.
  column?: number;
  bottomTitle?: string | null;
  leftTitle?: string | null;
  doubleClick?: boolean;
  options?: ChartOptions;
  series: SeriesDescription[];
}

export interface PageDescription {
  sheet: string;
  caption: string;
  labels?: LabelDescription[];
  fields?: FieldDescription[];
  spinners?: SpinnerDescription[];
  images?: ImageDescription[];
  buttons?: ButtonDescription[];
  charts?: ChartDescription[];
  tabOrder?: string[];
}

export interface WindowDescription {
  name: string;
  page: string;
  caption: string;
  width: number;
  height: number;
  stripHeight: number;
  chart: ChartDescription;
  button: ButtonDescription;
}

export interface LabDescription {
  caption: string;
  width: number;
  height: number;
  firstPage: string;
  pages: PageDescription[];
  windows?: WindowDescription[];
}

export interface FieldChange {
  name: string;
  text: string;
  refusal?: string;
}

export interface SpinnerChange {
  name: string;
  position: number;
}

export interface SeriesChange {
  name: string;
  chart: string;
  count: number;
  points: number;
}

// A fault as its box shows it: the title, the explanation as the box's text and the standard text
// (`text`, what the `faults` verb prints) on a line beneath; that line is empty when the
// explanation already is the standard text.
export interface Fault {
  text: string;
  title: string;
  explanation: string;
  standardLine: string;
}

export interface WindowChange {
  name: string;
  visible: boolean;
}

export interface ChangeReport {
  page?: string;
  fields?: FieldChange[];
  spinners?: SpinnerChange[];
  series?: SeriesChange[];
  faults?: Fault[];
  windows?: WindowChange[];
  calls?: Record<string, number>;
  refusal?: string;
}

export interface Spans {
  keys: [number, number];
  values: [number, number];
}

export interface CursorValues {
  values: { curve: string; a?: number; b?: number }[];
  dx: number;
  frequency?: number;
  ratio?: number;
  decades?: number;
}

export interface ChartMenuEntryDescription {
  name: string;
  caption: string;
  enabled: boolean;
  checked?: boolean;
  separatorBefore: boolean;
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
