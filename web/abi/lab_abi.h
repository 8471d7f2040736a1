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
// The ticks of one axis `pixels` long and their labels, chosen so that no two labels crowd:
// {"major": [...], "minor": [...], "labels": [...]}. `metrics` holds the label font's advance of
// each character of the alphabet, then its line height, in pixels.
const char* opamp_axis_ticks(double lower, double upper, int pixels, int vertical, int logarithmic,
                             int maxDecimals, int groupDigits, double minimumStep,
                             int maxCharacters, const double* metrics);
// The left axis areas of a column of stacked charts, written into `areas`, that put their
// plotting areas on one left edge: `starts` where each area starts on the page, `wanted` the width
// each chart's own labels want.
void opamp_aligned_left_areas(const int* starts, const int* wanted, int count, int* areas);
// The points of series `index` of a chart that draw the same line at one pixel column each
// (first, lowest, highest, last), for an axis from keyLower to keyUpper keyPixels wide: a byte
// address of (x, y) pairs; *count receives how many.
const double* opamp_thinned_points(const char* chart, int index, double keyLower, double keyUpper,
                                   int keyPixels, int* count);

// A chart's curves as a table for a spreadsheet, with the decimal point given.
const char* opamp_chart_csv(const char* chart, const char* decimalPoint);
// The measurements of a chart's curves: rows of cells, the first the heading.
const char* opamp_chart_measurements(const char* chart);
// The values of every curve at x, and what lies between cursors a and b:
//   {"values": [{"curve", "a", "b"}], "dx", "frequency", "ratio", "decades"} (absent for none).
const char* opamp_cursor_values(const char* chart, double a, double b);
// The title a saved picture carries, in the student's words: "Компаратор — Uвых от t".
const char* opamp_export_title(const char* chart);
// The name a saved picture or table is offered under.
const char* opamp_export_name(const char* chart);

// The chart's context menu as the browser offers it, for cursors on or off and a view zoomed or
// panned or not: {"entries": [{"name", "caption", "enabled", "checked"?, "separatorBefore"}]}.
const char* opamp_chart_menu(const char* chart, int cursorsOn, int zoomed);
// The note a zoomed or panned chart shows in a corner; empty for the automatic view.
const char* opamp_zoom_mark(int zoomed);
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
}
