// The module that emscripten writes for the C interface in web/abi: one factory per environment,
// resolved by the bundler to build-web/wasm/web/opamp_web.js and opamp_node.js; and the headless
// script player for node, build-web/wasm/script/opamp-lab-headless.js, which runs its main().
// Strings go in as addresses of UTF-8 bytes; the lab's answers come back as addresses of JSON.
interface OpampModule {
  HEAPF64: Float64Array;
  HEAP32: Int32Array;
  HEAPU8: Uint8Array;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
  _opamp_real_to_text(value: number): number;
  _opamp_parse_real(text: number, code: number): number;
  _opamp_lab_start(decimalPoint: number): void;
  _opamp_lab_description(): number;
  _opamp_lab_state(): number;
  _opamp_click_arrow(spinner: number, up: number): number;
  _opamp_set_field_text(field: number, text: number): number;
  _opamp_field_arrow(field: number, up: number): number;
  _opamp_press_button(button: number): number;
  _opamp_double_click_chart(chart: number): number;
  _opamp_show_page(sheet: number): number;
  _opamp_step_page(step: number): number;
  _opamp_close_window(window: number): number;
  _opamp_setup_text(): number;
  _opamp_open_setup(text: number): number;
  _opamp_chart_spans(chart: number, keyPixels: number, valuePixels: number): number;
  _opamp_axis_labels(ticks: number, count: number, maxDecimals: number, groupDigits: number,
    maxCharacters: number): number;
  _opamp_label_alphabet(): number;
  _opamp_axis_ticks(lower: number, upper: number, pixels: number, vertical: number,
    logarithmic: number, maxDecimals: number, groupDigits: number, minimumStep: number,
    maxCharacters: number, metrics: number): number;
  _opamp_aligned_left_areas(starts: number, wanted: number, count: number, areas: number): void;
  _opamp_thinned_points(chart: number, index: number, keyLower: number, keyUpper: number,
    keyPixels: number, count: number): number;
  _opamp_chart_csv(chart: number, decimalPoint: number): number;
  _opamp_chart_measurements(chart: number): number;
  _opamp_formulas(window: number): number;
  _opamp_cursor_values(chart: number, a: number, b: number): number;
  _opamp_export_name(chart: number): number;
  _opamp_export_title(chart: number): number;
  _opamp_chart_menu(chart: number, cursorsOn: number, zoomed: number): number;
  _opamp_zoom_mark(zoomed: number): number;
  _opamp_cursor_start(wanted: number, other: number, left: number, right: number): number;
  _opamp_tooltip_place(x: number, y: number, width: number, height: number, areaLeft: number,
    areaTop: number, areaWidth: number, areaHeight: number, chartWidth: number,
    chartHeight: number, clearLeft: number, clearTop: number, clearWidth: number,
    clearHeight: number): number;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, maxBytes: number): void;
  lengthBytesUTF8(text: string): number;
  getValue(pointer: number, type: "i32"): number;
}

type OpampModuleFactory = (overrides?: Record<string, unknown>) => Promise<OpampModule>;

declare module "opamp-wasm-web" {
  const createOpampModule: OpampModuleFactory;
  export default createOpampModule;
}

declare module "opamp-wasm-node" {
  const createOpampModule: OpampModuleFactory;
  export default createOpampModule;
}

declare module "opamp-wasm-headless" {
  const createHeadlessModule: (overrides: Record<string, unknown>) => Promise<unknown>;
  export default createHeadlessModule;
}
