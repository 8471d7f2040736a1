// The page's typed wrapper over the module, on node's build of the same module: texts in and JSON
// out, series points read straight from the module's memory, the decimal point from the language.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, test } from "node:test";
import { build } from "esbuild";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
let wrapper;
let createOpampModule;

before(async () => {
  const bundled = await build({
    entryPoints: [`${root}web/src/lab.ts`],
    bundle: true,
    format: "esm",
    write: false,
    logLevel: "silent",
  });
  const code = bundled.outputFiles[0].text;
  wrapper = await import(`data:text/javascript;base64,${Buffer.from(code).toString("base64")}`);
  createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
});

test("the decimal point follows the browser's language as the desktop follows the locale", async () => {
  const cases = [
    ["ru", ","], ["ru-RU", ","], ["de-DE", ","], ["de", ","],
    ["en-US", "."], ["uk-UA", "."], ["", "."], ["rus", "."],
  ];
  // Asked before the lab starts, as the page asks it.
  const module = await createOpampModule();
  for (const [language, point] of cases) {
    assert.equal(wrapper.decimalPointFor(module, language), point, language);
  }
});

// The desktop's chart names (tests/core/chart_narration_test.cpp, and through Qt's accessibility
// in tests/pages/accessibility_test.cpp), as the page takes them: in the lab's description.
test("a chart's name comes in the description, alike charts on a page told apart by where they stand", async () => {
  const description = wrapper.Lab.start(await createOpampModule(), ".").description();
  const names = new Map();
  for (const page of description.pages) {
    for (const chart of page.charts ?? []) names.set(`${page.sheet}.${chart.name}`, chart.accessibleName);
  }
  for (const window of description.windows) names.set(`${window.name}.${window.chart.name}`, window.chart.accessibleName);
  const cases = [
    ["TabSheet2.Chart11", "Uвых, мВ от t, мкс"],
    ["TabSheet2.Chart10", "Uвых, мВ от F, кГц"],
    ["TabSheet8.Chart5", "Относительная погрешность, % от n"],
    ["TabSheet7.Chart6", "Uвых, мкВ от Uвх, мкВ, слева"],
    ["TabSheet7.Chart9", "Uвых, мкВ от Uвх, мкВ, справа"],
    ["TabSheet7.Chart16", "U, мВ от t, мкс"],
    ["Form2.Chart17", "Uвых, В от t, mkC"],
  ];
  for (const [chart, name] of cases) assert.equal(names.get(chart), name, chart);
  for (const [chart, name] of names) assert.match(name, /\S от \S/, chart);
});

// The same repeat and label style the desktop's spinners and axes take from the descriptions.
test("every spinner's repeat and every chart's label style come in the description", async () => {
  const lab = wrapper.Lab.start(await createOpampModule(), ".");
  const description = lab.description();
  const pages = description.pages;
  const spinners = pages.flatMap((page) => page.spinners ?? []);
  assert.ok(spinners.length > 30);
  for (const spinner of spinners) assert.deepEqual(spinner.repeat, { delay: 400, interval: 60 }, spinner.name);
  const charts = pages.flatMap((page) => page.charts ?? []).concat(description.windows.map((w) => w.chart));
  for (const chart of charts) {
    const { bottom, left } = chart.labels;
    const increment = chart.options.labelIncrement;
    assert.deepEqual(bottom, { maxDecimals: 3, groupDigits: true,
      minimumStep: chart.options.logarithmicBottom ? 0 : increment, maxCharacters: 10, fixedWidth: 0 },
      chart.name);
    assert.deepEqual(left, { maxDecimals: 4, groupDigits: false, minimumStep: increment,
      maxCharacters: 10, fixedWidth: chart.options.leftLabelsSize }, chart.name);
  }
});

// The rows the desktop's panel shows for the same cursors (tests/pages/lab_tools_test.cpp).
test("the cursor panel and a point's reading come from the lab", async () => {
  const lab = wrapper.Lab.start(await createOpampModule(), ".");
  lab.clickArrow("UpDown5", "up");
  for (let i = 1; i < 20; ++i) lab.clickArrow("UpDown5", "up");
  const panel = lab.cursorPanel("Chart11", 250, 750);
  assert.deepEqual(panel.curves, ["Uвых(t)"]);
  assert.deepEqual(panel.rows[0], ["", "t, мкс", "Uвых(t), мВ"]);
  assert.deepEqual(panel.rows[1], ["A", "250", "-20"]);
  assert.deepEqual(panel.rows[3], ["Δ", "500", "40"]);
  assert.equal(panel.span, "1/|Δt| = 2 кГц");
  assert.deepEqual(lab.cursorPanel("Chart11", undefined, 750).rows.map((row) => row[0]), ["", "B"]);
  assert.deepEqual(lab.cursorPanel("Chart11", undefined, undefined).rows, []);
  assert.equal(lab.pointReading("Chart11", 12.5, -3), "t = 12.5 мкс,  Uвых = -3 мВ");
  assert.equal(lab.chartDescription("Chart11", true),
    "1 кривая; Uвых(t): 4000 точек, от \u221220 до 20 мВ; масштаб изменён");
});

test("a click comes back as a report whose series points are read from the module", async () => {
  const lab = wrapper.Lab.start(await createOpampModule(), ".");
  const description = lab.description();
  assert.equal(description.firstPage, "TabSheet2");
  const report = lab.clickArrow("UpDown5", "up");
  assert.equal(report.page, "TabSheet2");
  assert.deepEqual(report.fields.find((field) => field.name === "MaskEdit20").text, "1");
  const curve = report.series.find((series) => series.name === "Series12");
  assert.ok(curve.count > 100);
  const points = lab.seriesPoints(curve.points, curve.count);
  assert.equal(points.length, curve.count * 2);
  assert.equal(points[0], 0, "the curve starts at t = 0");

  const spans = lab.chartSpans("Chart11", 300, 200);
  assert.ok(spans.keys[0] < points[0] && spans.keys[1] > points[points.length - 2]);
  const thinned = lab.thinnedPoints("Chart11", 0, spans.keys[0], spans.keys[1], 300);
  assert.ok(thinned.length >= 4 && thinned.length <= 4 * 2 * 302, `${thinned.length / 2} points`);
  assert.equal(lab.thinnedPoints("Chart11", 7, 0, 1, 300).length, 0, "no such series");
  assert.equal(lab.chartSpans("Chart10-none", 300, 200), null);
});

test("axis labels pass through the module's memory in the chart's formats", async () => {
  const lab = wrapper.Lab.start(await createOpampModule(), ".");
  assert.deepEqual(lab.axisLabels([0, 1500, 3000], 3, true, 10), ["0", "1 500", "3 000"]);
  assert.deepEqual(lab.axisLabels([-0.25, 0.125, 1500], 4, false, 10), ["-0.25", "0.125", "1500"]);
  assert.deepEqual(lab.axisLabels([], 3, true, 10), []);
});

test("typing and a refused text, a fault and a window, as reports", async () => {
  const lab = wrapper.Lab.start(await createOpampModule(), ".");
  lab.showPage("TabSheet3");
  const refused = lab.setFieldText("MaskEdit25", "0.0001");
  assert.deepEqual(refused.fields, [{ name: "MaskEdit25", text: "0.0001",
    refusal: "слишком много точек: 20 000 001 (не больше 2 000 000)" }]);
  const zero = lab.setFieldText("MaskEdit25", "abc");
  assert.equal(zero.faults[0].text, "Floating point division by zero");
  const fault = lab.setFieldText("MaskEdit25", "1e400");
  assert.equal(fault.faults[0].text, "Floating point overflow");
  assert.match(fault.faults[0].explanation, /[а-яё]{3}/i);
  lab.showPage("TabSheet10");
  lab.setFieldText("MaskEdit33", "2");
  const opened = lab.doubleClickChart("Chart17");
  assert.deepEqual(opened.windows, [{ name: "Form2", visible: true }]);
  assert.deepEqual(lab.closeWindow("Form2").windows, [{ name: "Form2", visible: false }]);
});
