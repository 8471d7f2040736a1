// The lab's C interface as the page's script calls it, on the WebAssembly module built for node:
// the descriptions, a spinner click that draws, the change reports, a fault with its Russian line,
// the waveform window, setups round and refused, and the chart arithmetic.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, describe, test } from "node:test";
import { pageCount } from "./page_table.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);

let module;

function text(value) {
  const bytes = module.lengthBytesUTF8(value) + 1;
  const pointer = module._malloc(bytes);
  module.stringToUTF8(value, pointer, bytes);
  return pointer;
}

// Calls an interface function with string arguments passed as C strings, and reads its JSON.
function call(name, ...args) {
  const pointers = [];
  const converted = args.map((arg) => {
    if (typeof arg !== "string") return arg;
    const pointer = text(arg);
    pointers.push(pointer);
    return pointer;
  });
  const result = module.UTF8ToString(module[`_opamp_${name}`](...converted));
  pointers.forEach((pointer) => module._free(pointer));
  return result;
}

const json = (name, ...args) => JSON.parse(call(name, ...args));

function points(series) {
  return new Float64Array(module.HEAPF64.buffer, series.points, series.count * 2);
}

before(async () => {
  module = await createOpampModule();
  call("lab_start", ".");
});

describe("the lab's C interface", () => {
  test("describes every page of the page table and the two waveform windows", () => {
    const lab = json("lab_description");
    assert.equal(lab.width, 782);
    assert.equal(lab.height, 542);
    assert.equal(lab.pages.length, pageCount);
    assert.deepEqual(lab.windows.map((w) => [w.name, w.page, w.button.caption]), [
      ["Form2", "TabSheet10", "Закрыть"],
      ["Form3", "TabSheet11", "Закрыть"],
    ]);
    const summator = lab.pages.find((page) => page.sheet === "TabSheet2");
    assert.equal(summator.caption, "Инвертирующий сумматор");
    const chart = summator.charts.find((c) => c.name === "Chart10");
    assert.equal(chart.options.logarithmicBottom, true);
    assert.deepEqual(chart.series.map((s) => [s.name, s.curveName, s.look.color]), [
      ["Series13", "Uвых(F)", "#ff0000"],
      ["Series41", null, "#00ff00"],
    ]);
    const spinner = summator.spinners.find((s) => s.name === "UpDown5");
    assert.ok(spinner.stepped, "UpDown5 steps a field");
    const field = summator.fields.find((f) => f.name === spinner.stepped);
    assert.match(field.accessibleName, /^Uc1, /);
    const modulator = lab.pages.find((page) => page.sheet === "TabSheet10");
    assert.ok(modulator.charts.some((c) => c.doubleClick), "a waveform opens its window");
  });

  test("the first state has every field and spinner and the start page", () => {
    const state = json("lab_state");
    assert.equal(state.page, "TabSheet2");
    assert.ok(state.fields.some((f) => f.name === "MaskEdit20"));
    assert.ok(state.spinners.some((s) => s.name === "UpDown5"));
    assert.deepEqual(state.windows.map((w) => w.visible), [false, false]);
    assert.deepEqual(json("show_page", "TabSheet2"), { page: "TabSheet2", calls: {} });
  });

  test("one click on Uc1's up arrow draws the summator's curves and reports only that", () => {
    const report = json("click_arrow", "UpDown5", 1);
    assert.deepEqual(report.calls, { CalcSummator: 1 });
    assert.deepEqual(report.spinners.map((s) => s.name), ["UpDown5"]);
    assert.equal(report.fields.length, 1);
    const time = report.series.find((s) => s.name === "Series12");
    assert.equal(time.chart, "Chart11");
    assert.ok(time.count > 100);
    const xs = points(time).filter((_, i) => i % 2 === 0);
    assert.ok(xs.every((x, i) => i === 0 || x >= xs[i - 1]), "points ascend in x");
    // Nothing changed since: a report of nothing.
    assert.deepEqual(json("show_page", "TabSheet2"), { page: "TabSheet2", calls: { CalcSummator: 1 } });
  });

  test("the automatic ranges keep the curve inside the plotting area", () => {
    const spans = json("chart_spans", "Chart11", 300, 200);
    const time = json("lab_state").series.find((s) => s.name === "Series12");
    const xy = points(time);
    let [minY, maxY] = [Infinity, -Infinity];
    for (let i = 1; i < xy.length; i += 2) [minY, maxY] = [Math.min(minY, xy[i]), Math.max(maxY, xy[i])];
    const pixelsPerUnit = 200 / (spans.values[1] - spans.values[0]);
    assert.ok((minY - spans.values[0]) * pixelsPerUnit >= 3.99);
    assert.ok((spans.values[1] - maxY) * pixelsPerUnit >= 3.99);
    assert.equal(call("chart_spans", "NoSuchChart", 300, 200), "null");
  });

  test("thinning keeps at most four points a pixel column and the curve's ends", () => {
    const spans = json("chart_spans", "Chart11", 300, 200);
    const countPointer = module._malloc(4);
    const chart = text("Chart11");
    const address = module._opamp_thinned_points(chart, 0, spans.keys[0], spans.keys[1], 50, countPointer);
    const count = module.getValue(countPointer, "i32");
    const kept = new Float64Array(module.HEAPF64.buffer, address, count * 2);
    module._free(chart);
    module._free(countPointer);
    const all = points(json("lab_state").series.find((s) => s.name === "Series12"));
    assert.ok(count > 0 && count <= 4 * 52, `${count} points`);
    assert.equal(kept[0], all[0]);
    assert.equal(kept[count * 2 - 2], all[all.length - 2]);
  });

  test("axis labels, the table for a spreadsheet, measurements, cursors and the export name", () => {
    const ticks = new Float64Array([0, 2500, 5000, 7500, 10000]);
    const address = module._malloc(ticks.byteLength);
    module.HEAPF64.set(ticks, address / 8);
    const labels = JSON.parse(module.UTF8ToString(module._opamp_axis_labels(address, 5, 3, 1, 10)));
    module._free(address);
    assert.deepEqual(labels, ["0", "2 500", "5 000", "7 500", "10 000"]);
    const csv = call("chart_csv", "Chart11", ",");
    assert.match(csv, /^Uвых\(t\): t, мкс;Uвых\(t\): Uвых, мВ\r?\n/);
    const table = json("chart_measurements", "Chart11");
    assert.equal(table.length, 2);
    assert.equal(table[1][0], "Uвых(t)");
    const cursors = json("cursor_values", "Chart11", 10, 60);
    assert.equal(cursors.dx, 50);
    assert.equal(cursors.values[0].curve, "Uвых(t)");
    assert.equal(typeof cursors.values[0].a, "number");
    assert.equal(call("export_name", "Chart11"), "Инвертирующий сумматор — Uвых от t");
    assert.equal(call("export_title", "Chart11"), "Инвертирующий сумматор — Uвых от t");
    assert.equal(call("export_title", "Chart99"), "");
  });

  test("an overflowing cut-off reports the fault with its Russian line, and no window opens", () => {
    json("show_page", "TabSheet10");
    const typed = json("set_field_text", "MaskEdit33", "-1e400");
    assert.deepEqual(typed.faults.map((f) => f.text), ["Floating point overflow"]);
    assert.ok(typed.faults[0].explanation.length > 0);
    assert.equal(typed.faults[0].title, "Ошибка");
    assert.equal(typed.faults[0].standardLine, "Floating point overflow");
    const clicked = json("double_click_chart", "Chart17");
    assert.equal(clicked.faults.length, 1);
    assert.equal(clicked.windows, undefined);
  });

  test("a valid cut-off opens the enlarged window with its curve, and closing hides it", () => {
    json("set_field_text", "MaskEdit33", "100");
    const opened = json("double_click_chart", "Chart17");
    assert.deepEqual(opened.windows, [{ name: "Form2", visible: true }]);
    const curve = opened.series.find((s) => s.chart === "Form2.Chart17");
    assert.equal(curve.name, "Form2.Series1");
    assert.ok(curve.count > 100);
    assert.ok(json("chart_spans", "Form2.Chart17", 400, 250).keys[1] > 0);
    assert.equal(call("export_name", "Form2.Chart17"), "Uвых от t");
    assert.equal(call("export_title", "Form2.Chart17"), "Uвых от t");
    assert.deepEqual(json("close_window", "Form2").windows, [{ name: "Form2", visible: false }]);
  });

  // The menu as the lab decides it: the window's chart has no page to save; a zoom enables its undo.
  const menus = [
    ["Chart11", 0, 0, { undoZoom: false, cursors: false, savePage: true }],
    ["Chart11", 1, 1, { undoZoom: true, cursors: true, savePage: true }],
    ["Form2.Chart17", 0, 1, { undoZoom: true, cursors: false, savePage: undefined }],
  ];
  for (const [chart, cursorsOn, zoomed, expected] of menus) {
    test(`the chart menu of ${chart}, cursors ${cursorsOn}, zoomed ${zoomed}`, () => {
      const { entries } = json("chart_menu", chart, cursorsOn, zoomed);
      const named = Object.fromEntries(entries.map((entry) => [entry.name, entry]));
      assert.equal(named.undoZoom.caption, "Отменить масштаб");
      assert.equal(named.undoZoom.enabled, expected.undoZoom);
      assert.equal(named.cursors.checked, expected.cursors);
      assert.equal(named.savePage?.enabled, expected.savePage);
      assert.equal(named.saveData.enabled, true, "the chart has curves by now");
      assert.equal(call("zoom_mark", zoomed), zoomed ? "масштаб изменён" : "");
    });
  }

  test("a new cursor starts off the other one, and the tooltip is placed off the cursor readout", () => {
    assert.equal(module._opamp_cursor_start(240, NaN, 40, 440), 240);
    assert.equal(module._opamp_cursor_start(240, 240, 40, 440), 340);
    assert.equal(module._opamp_cursor_start(430, 430, 40, 440), 330);
    const free = json("tooltip_place", 100, 100, 120, 30, 50, 10, 340, 250, 400, 300, 0, 0, 0, 0);
    assert.deepEqual(free, { left: 114, top: 114 });
    const kept = json("tooltip_place", 100, 40, 120, 30, 50, 10, 340, 250, 400, 300, 53, 30, 200, 80);
    assert.deepEqual(kept, { left: 50, top: 112 });
  });

  test("a setup round trip brings texts, positions and the page back; a broken one is refused", () => {
    const saved = call("setup_text");
    assert.match(saved, /^opamp-lab setup 1\n/);
    json("show_page", "TabSheet2");
    json("click_arrow", "UpDown5", 1);
    const refused = json("open_setup", "opamp-lab setup 1\nUpDown5 = banana\n");
    assert.match(refused.refusal, /^строка 2: /);
    assert.equal(refused.fields, undefined);
    const opened = json("open_setup", saved);
    assert.equal(opened.page, "TabSheet10");
    assert.equal(call("setup_text"), saved);
    assert.ok(opened.spinners.length > 10);
  });

  test("the shown curves leave the helpers out, and a zoom moves evenly, by decades where logarithmic", () => {
    json("show_page", "TabSheet2");
    json("click_arrow", "UpDown5", 1);
    const chart = json("lab_description").pages.find((page) => page.sheet === "TabSheet2")
      .charts.find((one) => one.name === "Chart11");
    const shown = json("shown_curves", "Chart11");
    assert.ok(shown.length > 0);
    for (const index of shown) assert.ok(chart.series[index].curveName, chart.series[index].name);
    assert.deepEqual(json("shown_curves", "NoSuchChart"), []);
    assert.deepEqual(json("interpolated_span", 0, 10, 10, 30, 0.5, 0), [5, 20]);
    const decades = json("interpolated_span", 1, 100, 100, 10000, 0.5, 1);
    assert.ok(Math.abs(decades[0] - 10) < 1e-9 && Math.abs(decades[1] - 1000) < 1e-9, decades.join());
    json("click_arrow", "UpDown5", 0);
  });

  test("a drag's meaning: zoom down and right, undo up or left, a click when short", () => {
    const drag = (dx, dy) => module.UTF8ToString(module._opamp_zoom_drag(dx, dy));
    assert.equal(drag(40, 30), "zoom");
    assert.equal(drag(-40, 30), "undoZoom");
    assert.equal(drag(1, -2), "click");
    assert.equal(drag(40, 1), "");
    assert.equal(module._opamp_pan_started(2, 0), 0);
    assert.equal(module._opamp_pan_started(2, 1), 1);
    // A setup file not opened, in the desktop's words.
    assert.equal(json("setup_refusal", "a.oal", 1000, ""), null);
    assert.deepEqual(json("setup_refusal", "a.oal", 17e6, ""),
      { title: "Настройка не открыта", text: "Файл «a.oal» не открыт: файл слишком велик для настройки." });
    assert.equal(json("setup_refusal", "a.oal", 10, "строка 2: x").text, "Файл «a.oal» не открыт: строка 2: x.");
    assert.deepEqual(json("lesson_link_refusal", "строка 1: y"),
      { title: "Урок не открыт", text: "Урок из ссылки не открыт: строка 1: y." });
    // On the plotting area as the desktop takes it: the right and bottom edges are past it.
    const on = (x, y) => module._opamp_on_plotting_area(10, 20, 100, 50, x, y);
    assert.deepEqual([on(10, 20), on(109.9, 69.9), on(110, 40), on(50, 70), on(9.9, 40)], [1, 1, 0, 0, 0]);
  });

  test("the formula panel: each line in plain text, MathML and LaTeX with its fields, after a run", () => {
    json("show_page", "TabSheet2");
    const before = json("formulas", "");
    json("click_arrow", "UpDown5", 1);
    const panel = json("formulas", "");
    assert.equal(panel.note, "");
    assert.deepEqual(panel.lines.map((line) => line.symbol), before.lines.map((line) => line.symbol));
    const amplitude = panel.lines.find((line) => line.symbol === "A");
    assert.match(amplitude.plain, /^A = \(Uc1\/R1 \+ Uc2\/R2\)·R = .* мВ$/);
    assert.match(amplitude.mathml, /^<math xmlns="http:\/\/www.w3.org\/1998\/Math\/MathML" display="block">.*<\/math>$/);
    assert.match(amplitude.latex, /\\frac\{U_\{\\text\{c1\}\}\}\{R_\{1\}\}/);
    assert.deepEqual(amplitude.sources, ["MaskEdit20", "MaskEdit18", "MaskEdit21", "MaskEdit19", "MaskEdit17"]);
    assert.equal(panel.lines.find((line) => line.curve === "Series12").symbol, "Uвых(t)");
    const window = json("formulas", "Form2");
    assert.deepEqual(window.lines.map((line) => line.curve), ["Series22"]);
  });
});
