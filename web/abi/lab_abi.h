#pragma once

// The lab as the browser page drives it: one Lab in the WebAssembly module, its descriptions as
// JSON, a person's input as events, and after each event what changed, so that the page redraws
// only that. Every returned text is UTF-8 JSON and stays valid until the next call into this
// interface.
//
// A change report is a JSON object; an array with nothing in it is left out:
// - "page": the current page, as "TabSheet2";
// - "fields": [{"name", "text", "refusal"}], the fields whose text or refusal changed;
// - "spinners": [{"name", "position"}];
// - "series": [{"name", "chart", "count", "points"}], the series changed since the last report,
//   a window's as "Form2.Series1" on "Form2.Chart17"; "points" is a byte address in the
//   module's memory of `count` (x, y) double pairs;
// - "faults": [{"text", "title", "explanation", "standardLine"}], each to show, in order, in an
//   error box: its title, the explanation as its text, the standard text beneath;
// - "windows": [{"name", "visible"}], the waveform windows opened or closed;
// - "calls": {"CalcSummator": 3, ...}, the routine calls so far;
// - "lesson": true when the lesson opened, closed or its state changed (read it with opamp_lesson);
// - "lessonNews": [texts] the student should hear now: a goal met, an answer that is no number.
// A series' points stay where they are until the next event; memory growth moves the whole heap,
// so views are made anew after every call.
extern "C" {

// Makes the lab, with the decimal point its pages write numbers with ("." or ","). Once.
void opamp_lab_start(const char* decimalPoint);

// The main caption and size, the pages in tab order with their controls as described (positions
// in pixels of the 782 x 542 client area), and the waveform windows: a `LabDescription`, whose
// members the tables of description_json.cpp write and declare to the page.
const char* opamp_lab_description(void);
// Everything as a change report: every field, spinner, series and window as it stands.
const char* opamp_lab_state(void);

// A person's input. Each gives the change report.
const char* opamp_click_arrow(const char* spinner, int up);
// The text as the page's editor now holds it (typing, deleting, pasting).
const char* opamp_set_field_text(const char* field, const char* text);
// The same as a person's edit of the kind given (0 typing, 1 deleting a character, 2 a paste,
// 3 a selection deleted or cut, 4 any other), which the field's one level of undo tells apart.
const char* opamp_edit_field(const char* field, const char* text, int kind);
// The cursor moved in the field, it was clicked or it lost the focus: a run of typing ends.
void opamp_field_interrupted(const char* field);
// Ctrl+Z in a field or on its spinner, and its second press; redo 1 for Ctrl+Y or Ctrl+Shift+Z.
// An undone spinner step is taken back as the desktop does it.
const char* opamp_undo_field(const char* field, int redo);
// Up or Down pressed in a field: the arrows of the spinner it belongs to.
const char* opamp_field_arrow(const char* field, int up);
const char* opamp_press_button(const char* button);
const char* opamp_double_click_chart(const char* chart);
const char* opamp_show_page(const char* sheet);
// A keyboard step through the pages: "next", "previous", "first" or "last".
const char* opamp_step_page(const char* step);
// "Закрыть" or Escape in a waveform window ("Form2", "Form3").
const char* opamp_close_window(const char* window);

// The present state as a setup file's text.
const char* opamp_setup_text(void);
// Opens a setup: the change report, with "refusal": "строка 3: …" and nothing changed when the
// text is refused whole.
const char* opamp_open_setup(const char* text);

// A lesson carried in the page's address after "#lesson=": its file's UTF-8 text in base64url,
// padding optional. Opened as a setup is; "refusal" names the line, or the link when it is not
// base64url.
const char* opamp_open_lesson_link(const char* link);
// The open lesson's panel, as lesson_json.h writes it, or null.
const char* opamp_lesson(void);
// The student's answer to question `task` (from 1) as typed: the change report.
const char* opamp_lesson_answer(int task, const char* text);
// Hint `hint` of task `task` (both from 1) opened: the change report.
const char* opamp_lesson_hint(int task, int hint);
// «Итог урока» as plain text, for the student's name and the date today.
const char* opamp_lesson_result(const char* student, int year, int month, int day);

// Chart arithmetic, the same as the desktop's. A chart is named as on its page ("Chart11"), a
// waveform window's with the window before it ("Form2.Chart17"), as its page has a "Chart17" too.
// The axes' automatic ranges for a chart whose plotting area is keyPixels x valuePixels: {"keys":
// [lower, upper], "values": [lower, upper]}, or null while no series has a point.
const char* opamp_chart_spans(const char* chart, int keyPixels, int valuePixels);
// The labels of one axis's ticks: a JSON array of texts.
const char* opamp_axis_labels(const double* ticks, int count, int maxDecimals, int groupDigits,
                              int maxCharacters);
// The characters an axis label may hold, whose advances opamp_axis_ticks takes in this order.
const char* opamp_label_alphabet();
// The ticks of one axis `pixels` long and their labels, chosen so that no two labels crowd, with
// the label style the chart's description gives ("labels": {"bottom", "left"}):
// {"major": [...], "minor": [...], "labels": [...]}. `metrics` holds the label font's advance of
// each character of the alphabet, then its line height, in pixels.
const char* opamp_axis_ticks(double lower, double upper, int pixels, int vertical, int logarithmic,
                             int maxDecimals, int groupDigits, double minimumStep,
                             int maxCharacters, int fixedLabelWidth, const double* metrics);
// The left axis areas of a column of stacked charts, written into `areas`, that put their
// plotting areas on one left edge: `starts` where each area starts on the page, `wanted` the width
// each chart's own labels want.
void opamp_aligned_left_areas(const int* starts, const int* wanted, int count, int* areas);
// The points of series `index` of a chart that draw the same line at one pixel column each
// (first, lowest, highest, last), for an axis from keyLower to keyUpper keyPixels wide: a byte
// address of (x, y) pairs; *count receives how many.
const double* opamp_thinned_points(const char* chart, int index, double keyLower, double keyUpper,
                                   int keyPixels, int* count);

// The hover readout of a chart for a mouse at (x, y) in the chart's pixels, its plotting area at
// areaLeft, areaTop, areaWidth x areaHeight showing keys keyLower to keyUpper and values
// valueLower to valueUpper: one line for each shown curve, its nearest point and where it is
// drawn, [{"series", "point", "x", "y", "pixelX", "pixelY", "ringed", "text"}] ("series" its
// index in the chart's description), empty while the mouse is off the plotting area; `anywhere`
// reads a point the keys stepped to wherever it lies.
const char* opamp_chart_readout(const char* chart, double x, double y, double areaLeft,
                                double areaTop, double areaWidth, double areaHeight,
                                double keyLower, double keyUpper, double valueLower,
                                double valueUpper, int anywhere);
// The point of the chart's first shown curve the readout steps to from point `from` (-1 for none
// read yet) for a key named as the DOM names it ("ArrowRight", "Home", "PageDown"), on a
// plotting area and spans as for opamp_chart_readout; -1 for no curve or another key.
int opamp_readout_step(const char* chart, int from, const char* key, double areaLeft,
                       double areaTop, double areaWidth, double areaHeight, double keyLower,
                       double keyUpper, double valueLower, double valueUpper);
// What a left-button drag over the plotting area released (dx, dy) pixels from its press means:
// "zoom" into the rectangle, "undoZoom", "click" (a cursor placed when cursors are on), or "".
const char* opamp_zoom_drag(double dx, double dy);
// Whether a right- or middle-button drag (dx, dy) pixels from its press pans, not yet a click that
// opens the menu: 1 or 0.
int opamp_pan_started(double dx, double dy);
// The box a setup file that is not opened brings, in the desktop's words: refused by the lab for
// `reason`, or, with no reason, too large when it holds `bytes`; {"title", "text"}, or null
// for a file of a size the lab reads.
const char* opamp_setup_refusal(const char* fileName, double bytes, const char* reason);
// The box a lesson carried in the address brings when the lab refused it for `reason`.
const char* opamp_lesson_link_refusal(const char* reason);
// Where the cursor panel `width` pixels wide starts on a chart `chartWidth` wide: in the leftmost
// gap between the cursor lines at pixels a and b (NaN for one not standing) wide enough for it.
double opamp_cursor_panel_left(double areaLeft, double areaWidth, double a, double b, double width,
                               double chartWidth);
// Whether (x, y) stands on a chart's plotting area of width x height at (left, top), as the
// readout and a zoom's press take it (its right and bottom edges are past it): 1 or 0.
int opamp_on_plotting_area(double left, double top, double width, double height, double x,
                           double y);
// The indices of a chart's series that are shown curves, the ones a student reads: [0, 2].
const char* opamp_shown_curves(const char* chart);
// The span a fraction t of the way from one to another, by decades where logarithmic, as a zoom
// moves: [lower, upper].
const char* opamp_interpolated_span(double fromLower, double fromUpper, double toLower,
                                    double toUpper, double t, int logarithmic);

// A chart's curves as a table for a spreadsheet, with the decimal point given.
const char* opamp_chart_csv(const char* chart, const char* decimalPoint);
// Begins the same table written in chunks, read from the series in place: its number of rows, or
// -1 for a chart with no curve.
int opamp_csv_begin(const char* chart, const char* decimalPoint);
// Writes the next chunk of the table begun, the heading with the first: at most `rows` rows. Its
// length in bytes, 0 once the table is written, -1 when a series has changed since it began.
int opamp_csv_next(int rows);
// The bytes of the chunk last written, valid until the next call.
const char* opamp_csv_chunk(void);
// The measurements of a chart's curves: rows of cells, the first the heading.
const char* opamp_chart_measurements(const char* chart);
// The values of every curve at x, and what lies between cursors a and b:
//   {"values": [{"curve", "a", "b"}], "dx", "frequency", "ratio", "decades"} (absent for none).
const char* opamp_cursor_values(const char* chart, double a, double b);
// The panel of cursors a and b (NaN for one that does not stand), as the desktop's reads:
//   {"curves": [...], "rows": [[cells]], "span"}; "curves" names the shown curves in the order of
//   the columns after the first two, "rows" is empty while no cursor stands.
const char* opamp_cursor_panel(const char* chart, double a, double b);
// The hover readout's line for a curve's point at (x, y): "t = 12.5 мкс,  Uвых = 3 мВ".
const char* opamp_point_reading(const char* chart, double x, double y);
// What a screen reader says after a chart's name: its curves, then the zoom note while zoomed.
const char* opamp_chart_description(const char* chart, int zoomed);
// The decimal point, "." or ",", that numbers take for a browser language ("ru-RU").
const char* opamp_decimal_point_for(const char* language);
// The title a saved picture carries, in the student's words: "Компаратор — Uвых от t".
const char* opamp_export_title(const char* chart);
// The name a saved picture or table is offered under.
const char* opamp_export_name(const char* chart);

// The formula panel of the current page, or of a waveform window when one is named ("" for the
// page), with the working values of its routine's last run (FormulaPanelJson's form).
const char* opamp_formulas(const char* window);
// What a screen reader hears of the runs since the page last asked: the results they changed on
// the current page's formula panel, as a student in a lesson reads them ("A = 11 мВ; G = 10");
// "" when none changed, on the first asking, after a turn to another page or a lesson's change.
const char* opamp_formula_news();
// The formula panel as it stands counts as heard: it has just come into view.
void opamp_formula_news_heard();

// The chart's context menu as the browser offers it, for cursors on or off, a view zoomed or
// panned or not, pinned copies or none, on a chart of width x height pixels:
//   {"entries": [{"name", "caption", "enabled", "checked"?, "separatorBefore", "doneNote"?,
//                 "busyNote"?, "sizes"?: [{"name", "scale", "caption"}]}]}.
const char* opamp_chart_menu(const char* chart, int cursorsOn, int zoomed, int pinned, int width,
                             int height);
// Pins copies of a chart's curves as they are now, to compare a change against, or takes them
// away (pin 0). Copies count in the automatic spans and are read by opamp_thinned_points at the
// indices after the chart's own series: {"alpha", "copies": [index of the series copied, ...]}.
const char* opamp_pin_curves(const char* chart, int pin);
// The note a zoomed or panned chart shows in a corner; empty for the automatic view.
const char* opamp_zoom_mark(int zoomed);
// What to do next once "Курсоры" is ticked, for a mouse (0) or a finger (1), until a cursor
// stands; empty otherwise.
const char* opamp_cursors_hint(int touch, int cursorsOn, int cursorStands);
// The pixel column a cursor not yet standing starts at: wanted, unless the other cursor (NaN for
// none) stands too near it, in a plotting area from left to right.
double opamp_cursor_start(double wanted, double other, double left, double right);
// Where the point tooltip of width x height stands for a mouse at (x, y), given the plotting area
// and the chart's size, kept off the box clearLeft, clearTop, clearWidth x clearHeight (none when
// clearWidth is 0): {"left", "top"}.
const char* opamp_tooltip_place(double x, double y, double width, double height, double areaLeft,
                                double areaTop, double areaWidth, double areaHeight,
                                double chartWidth, double chartHeight, double clearLeft,
                                double clearTop, double clearWidth, double clearHeight);
// The formula panel of the current page (or of a waveform window) laid out as a sheet `width`
// pixels wide in text of `textSize` pixels, measured by the page's face table (FormulaFaceTable's
// text), for a report that sets it beside the page (FormulaSheetJson's form); null for a table
// that cannot be read.
const char* opamp_formula_sheet(const char* window, const char* face, double width,
                                double textSize);
// What the formula panel says (FormulaPanelWordsJson's form).
const char* opamp_formula_panel_words();
// The menu on a page's background (PageMenuJson's form).
const char* opamp_page_menu();
// The measurements of a chart's curves as "Копировать" puts them on the clipboard: cells separated
// by tabs, rows ended by a newline, the numbers with the decimal point given.
const char* opamp_chart_measurements_copy(const char* chart, const char* decimalPoint);
// Where the window and the open side panels stand in a browser window of width x height
// (finger 1 under a touch screen), for a window of windowWidth x windowHeight:
//   {"layout": "window"|"stacked", "scale", "left", "top", "stackedWidth", "panelScale",
//    "panels": [{"place": "beside"|"below", "left", "top", "width", "height"}]},
// a panel below counting its top from the window's shown bottom edge.
const char* opamp_panel_layout(double width, double height, int finger, double windowWidth,
                               double windowHeight, int openPanels);
}
