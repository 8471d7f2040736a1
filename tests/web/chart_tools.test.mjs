// The lab tools on a chart, through the real mouse and keyboard: the hover readout, zoom into a
// dragged rectangle and its undo, panning, the context menu's cursors, measurements and exports.
// The summator's output after one click on Uc1 is Uвых(t) = -sin(2π t / 1000 мкс) мВ.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  afterRedraw, centreOf, clickCentre, fieldText, openWithSummatorCurve,
} from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

const output = '[data-name="Chart11"]';
const expectedOutput = (t) => -Math.sin((2 * Math.PI * t) / 1000);
let opened;

before(async () => {
  opened = await openWithSummatorCurve();
});

after(async () => {
  await opened?.browser.close();
});

// The plotting area's corners on screen: where a person would drag within the chart.
async function plottingBox(page, chart) {
  const { x, y } = await centreOf(page, chart);
  return { x, y, left: x - 150, right: x + 150, top: y - 110, bottom: y + 90 };
}

async function openMenu(page, chart) {
  const { x, y } = await centreOf(page, chart);
  await page.mouse.click(x, y, { button: "right" });
  await page.waitForSelector("[role=menu]:not([hidden])");
}

async function choose(page, chart, entry) {
  await openMenu(page, chart);
  await clickCentre(page, `[role=menu] [data-name="${entry}"]`);
}

// The axis labels as the chart's SVG export writes them: the bottom's centred, the left's to the
// right edge.
async function axisLabels(page, chart) {
  const saved = await downloadOf(opened.browser, () => choose(page, chart, "saveSvg"));
  const svg = saved.bytes.toString("utf8");
  const labels = { bottom: [], left: [], curves: (svg.match(/stroke="#ff0000"/g) ?? []).length };
  for (const [, anchor, text] of svg.matchAll(/<text [^>]*text-anchor="(\w+)"[^>]*>([^<]*)<\/text>/g)) {
    if (!/^[-\d\s\u00a0.,]+$/.test(text)) continue;
    if (anchor === "middle") labels.bottom.push(text);
    if (anchor === "end") labels.left.push(text);
  }
  return labels;
}

// A zoom moves for a fifth of a second; its end is waited for, however slow the machine.
async function settle() {
  await afterRedraw(opened.page);
  await opened.page.waitForFunction(() => !document.querySelector("[data-zooming]"));
}

function readout(page) {
  return page.$eval(`${output} [data-name="readout"]`, (box) => (box.hidden ? null : box.textContent));
}

async function drag(page, from, to, button = "left") {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down({ button });
  await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2, { steps: 4 });
  await page.mouse.move(to.x, to.y, { steps: 4 });
  await page.mouse.up({ button });
  await settle();
}

// The zoom note of a chart: its text, or null while hidden, and whether any pixel under it is the
// plotting area's white.
function zoomMark(page, chart) {
  return page.$eval(chart, (element) => {
    const mark = element.querySelector('[data-name="zoomMark"]');
    if (!mark || mark.hidden) return null;
    const canvas = element.querySelector("canvas");
    const scale = canvas.width / canvas.offsetWidth;
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const box = [mark.offsetLeft, mark.offsetTop, mark.offsetWidth, mark.offsetHeight].map((v) => v * scale);
    const { data } = context.getImageData(...box);
    let white = 0;
    for (let i = 0; i < data.length; i += 4) white += data[i] > 250 && data[i + 1] > 250 && data[i + 2] > 250;
    const inside = mark.offsetLeft >= 0 && mark.offsetTop >= 0 &&
      mark.offsetLeft + mark.offsetWidth <= element.offsetWidth &&
      mark.offsetTop + mark.offsetHeight <= element.offsetHeight;
    return { text: mark.textContent, white, inside };
  });
}

async function undoOffered(page, chart) {
  await openMenu(page, chart);
  const enabled = await page.$eval('[role=menu] [data-name="undoZoom"]',
    (item) => item.getAttribute("aria-disabled") !== "true");
  await page.keyboard.press("Escape");
  return enabled;
}

function boxOf(page, selector) {
  return page.$eval(selector, (element) => (element.hidden ? null : {
    left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth,
    height: element.offsetHeight,
  }));
}

function overlap(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
    b.top < a.top + a.height;
}

describe("the tools on a chart", () => {
  const hovered = [
    ["the output against time", output, /^t = (-?[\d.]+) мкс,  Uвых = (-?[\d.e+-]+) мВ$/,
      (t, u) => Math.abs(u - expectedOutput(t)) < 1e-4],
    ["the frequency response on its logarithmic axis", '[data-name="Chart10"]',
      /^F = ([\d.]+) кГц,  Uвых = ([\d.]+) мВ$/, (f, u) => f > 0 && u > 0 && u <= 2],
  ];
  for (const [what, chart, reading, fits] of hovered) {
    test(`hovering over ${what} reads the nearest point, and leaving hides it`, async () => {
      const { page } = opened;
      const box = await plottingBox(page, chart);
      const keys = [];
      for (const x of [box.left + 20, box.x, box.right - 20]) {
        await page.mouse.move(x, box.y);
        await page.mouse.move(x + 1, box.y);
        const text = await page.$eval(`${chart} [data-name="readout"]`,
          (shown) => (shown.hidden ? null : shown.textContent));
        const match = reading.exec(text ?? "");
        assert.ok(match, text);
        const [key, value] = [Number(match[1]), Number(match[2])];
        assert.ok(fits(key, value), text);
        keys.push(key);
      }
      assert.ok(keys[0] < keys[1] && keys[1] < keys[2], keys.join(" < "));
      const rings = await page.$$eval(`${chart} .chart-readout-mark`, (marks) => marks.length);
      assert.equal(rings, 1, "the point is ringed");
      await page.mouse.move(5, 5);
      assert.equal(await page.$eval(`${chart} [data-name="readout"]`, (shown) => shown.hidden), true);
    });
  }

  test("the menu's entries are the desktop's, with the ones that need curves enabled", async () => {
    const { page } = opened;
    await openMenu(page, output);
    const entries = await page.$$eval("[role=menu] [role^=menuitem]", (items) =>
      items.map((item) => [item.textContent, item.getAttribute("aria-disabled") !== "true"]));
    assert.deepEqual(entries, [
      ["Сохранить изображение (PNG)", true], ["Сохранить изображение (SVG)…", true],
      ["Сохранить изображение (PDF)…", true], ["Копировать изображение", true],
      ["Сохранить данные (CSV)…", true], ["Копировать данные", true], ["Печать…", true],
      ["Закрепить кривые для сравнения", true], ["Убрать закреплённые кривые", false],
      ["Курсоры", true], ["Измерения…", true], ["Отменить масштаб", false],
      ["Сохранить страницу…", true], ["Формулы", true],
    ]);
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval("[role=menu]", (menu) => menu.hidden), true);
  });

  const undoes = [
    ["Escape", (page) => page.keyboard.press("Escape")],
    ["Backspace", (page) => page.keyboard.press("Backspace")],
    ["the menu", (page) => choose(page, output, "undoZoom")],
    ["a drag up and left", async (page) => {
      const box = await plottingBox(page, output);
      await drag(page, { x: box.x + 40, y: box.y + 40 }, { x: box.x, y: box.y });
    }],
  ];
  for (const [way, undo] of undoes) {
    test(`a dragged rectangle zooms in and ${way} brings back the automatic ranges`, async () => {
      const { page } = opened;
      const whole = await axisLabels(page, output);
      assert.deepEqual(whole.bottom.slice(0, 2), ["0", "500"]);
      assert.ok(whole.curves > 0, "the curve is in the SVG");
      const box = await plottingBox(page, output);
      await drag(page, { x: box.left + 30, y: box.top + 20 }, { x: box.x - 20, y: box.y });
      const zoomed = await axisLabels(page, output);
      assert.notDeepEqual(zoomed.bottom, whole.bottom);
      assert.notDeepEqual(zoomed.left, whole.left);
      assert.ok(Number(zoomed.bottom.at(-1).replace(/\s/g, "")) < 1000, zoomed.bottom.join(" "));
      // Marked on the panel, off the plotting area, until taken back.
      assert.deepEqual(await zoomMark(page, output), { text: "масштаб изменён", white: 0, inside: true });
      // Read out after the curves, as the desktop reads it.
      const described = await page.$eval(output, (chart) => chart.getAttribute("aria-description"));
      assert.match(described, /^1 кривая; Uвых\(t\): .*; масштаб изменён$/);
      assert.equal(await undoOffered(page, output), true);
      // The drag's click has given the chart the keys.
      assert.equal(await page.$eval(output, (chart) => document.activeElement === chart), true);
      await undo(page);
      await settle();
      assert.deepEqual(await axisLabels(page, output), whole);
      assert.equal(await zoomMark(page, output), null);
      assert.equal(await page.$eval(output, (chart) => chart.getAttribute("aria-description")),
        described.replace("; масштаб изменён", ""));
      assert.equal(await undoOffered(page, output), false);
    });
  }

  const pans = [
    ["the summator's output pans both ways", "TabSheet2", output, true],
    ["the amplitude modulator's spectrum pans vertically only", "TabSheet10", '[data-name="Chart18"]', false],
  ];
  for (const [what, sheet, chart, keysMove] of pans) {
    test(`a drag with the right button: ${what}`, async () => {
      const { page } = opened;
      await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
      if (sheet === "TabSheet10") {
        await clickCentre(page, '[data-name="MaskEdit33"]');
        await page.keyboard.type("2");
        await clickCentre(page, '[data-name="UpDown15"] [data-arrow="up"]');
        await afterRedraw(page);
      }
      const whole = await axisLabels(page, chart);
      const { x, y } = await centreOf(page, chart);
      await drag(page, { x, y }, { x: x + 60, y: y + 40 }, "right");
      assert.equal(await page.$eval("[role=menu]", (menu) => menu.hidden), true, "no menu after a pan");
      const panned = await axisLabels(page, chart);
      assert.notDeepEqual(panned.left, whole.left);
      if (keysMove) assert.notDeepEqual(panned.bottom, whole.bottom);
      else assert.deepEqual(panned.bottom, whole.bottom);
      assert.deepEqual(await zoomMark(page, chart), { text: "масштаб изменён", white: 0, inside: true });
      await page.focus(chart);
      await page.keyboard.press("Escape");
      await settle();
      assert.deepEqual(await axisLabels(page, chart), whole);
      assert.equal(await zoomMark(page, chart), null);
      await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
    });
  }

  // What the line under the cursor table says of A and B.
  const spans = [
    ["time", output, /^1\/\|Δt\| = ([\d.]+) кГц$/, (a, b) => [1000 / (b - a)]],
    ["a logarithmic frequency axis", '[data-name="Chart10"]', /^B\/A = ([\d.]+), ([\d.]+) дек\.$/,
      (a, b) => [b / a, Math.log10(b / a)]],
  ];
  for (const [axis, chart, spanLine, expected] of spans) {
    test(`cursors on ${axis}: a click places A, Shift+click B, the panel reads both`, async () => {
      const { page } = opened;
      await choose(page, chart, "cursors");
      const box = await plottingBox(page, chart);
      await page.mouse.click(box.x - 60, box.y);
      await page.keyboard.down("Shift");
      await page.mouse.click(box.x + 50, box.y);
      await page.keyboard.up("Shift");
      const rows = await page.$$eval(`${chart} [data-name="cursorReadout"] tr`, (trs) =>
        trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
      const titles = await page.$eval(chart, (element) => element.getAttribute("aria-label"));
      assert.equal(rows[0].length, 3, titles);
      assert.deepEqual(rows.slice(1).map((row) => row[0]), ["A", "B", "Δ"]);
      const [a, b] = [rows[1], rows[2]].map((row) => [Number(row[1]), Number(row[2])]);
      assert.ok(a[0] < b[0], `${a[0]} < ${b[0]}`);
      if (chart === output) {
        assert.deepEqual(rows[0], ["", "t, мкс", "Uвых(t), мВ"]);
        for (const [t, u] of [a, b]) assert.ok(Math.abs(u - expectedOutput(t)) < 1e-3, `${t}: ${u}`);
      }
      // Each number is written to six digits, so the differences agree to the readings' last digit.
      for (const i of [0, 1]) {
        const difference = Number(rows[3][i + 1]);
        assert.ok(Math.abs(difference - (b[i] - a[i])) <= 1e-5 * (Math.abs(a[i]) + Math.abs(b[i])),
          `${rows[3][i + 1]} against ${b[i]} - ${a[i]}`);
      }
      const span = await page.$eval(`${chart} .cursor-span`, (line) => line.textContent);
      const read = spanLine.exec(span)?.slice(1).map(Number);
      assert.ok(read, span);
      expected(a[0], b[0]).forEach((value, i) =>
        assert.ok(Math.abs(read[i] - value) <= 1e-4 * Math.abs(value), `${span}: ${value}`));

      await choose(page, chart, "cursors");
      assert.equal(await page.$eval(`${chart} .chart-cursors`, (layer) => layer.hidden), true);
    });
  }

  test("with cursors on, A takes cursor A to the curve and the arrows step it along", async () => {
    const { page } = opened;
    await choose(page, output, "cursors");
    await page.focus(output);
    await page.keyboard.press("KeyA");
    const cursorA = () => page.$eval(`${output} [data-name="cursorReadout"] tr:nth-child(2)`,
      (row) => [...row.cells].map((cell) => cell.textContent));
    const first = await cursorA();
    assert.equal(first[0], "A");
    for (let i = 0; i < 5; ++i) await page.keyboard.press("ArrowRight");
    const moved = await cursorA();
    assert.ok(Number(moved[1]) > Number(first[1]), `${first[1]} -> ${moved[1]}`);
    assert.ok(Math.abs(Number(moved[2]) - expectedOutput(Number(moved[1]))) < 1e-4, moved.join(" "));
    assert.match(await readout(page), new RegExp(`^t = ${moved[1]} мкс,`));
    await page.keyboard.press("Home");
    assert.equal((await cursorA())[1], "0");
    await page.keyboard.press("Escape");
    assert.equal(await readout(page), null);
    await choose(page, output, "cursors");
  });

  test("a click on the chart gives it the keys: with cursors on, A goes to the chart, not the field", async () => {
    const { page } = opened;
    await choose(page, output, "cursors");
    await clickCentre(page, '[data-name="MaskEdit20"]');
    const before = await fieldText(page, "MaskEdit20");
    // Below the plotting area, on the bottom axis's labels, as well as inside it.
    const { x, y } = await centreOf(page, output);
    const chart = await page.$(output);
    const box = await chart.boundingBox();
    await page.mouse.click(x, box.y + box.height - 6);
    assert.equal(await page.$eval(output, (element) => document.activeElement === element), true);
    await clickCentre(page, '[data-name="MaskEdit20"]');
    await page.mouse.click(x - 40, y);
    await page.keyboard.press("KeyB");
    assert.equal(await fieldText(page, "MaskEdit20"), before);
    const rows = await page.$$eval(`${output} [data-name="cursorReadout"] tr`, (trs) =>
      trs.map((tr) => tr.cells[0].textContent));
    assert.deepEqual(rows, ["", "A", "B", "Δ"]);
    await choose(page, output, "cursors");
  });

  test("keyboard cursors: B starts off A, and the tooltip never covers the cursor readout", async () => {
    const { page } = opened;
    await choose(page, output, "cursors");
    await page.focus(output);
    const lineAt = (cursor) => page.$eval(`${output} .cursor-${cursor}`, (line) => line.offsetLeft);
    for (const key of ["KeyA", "ArrowRight", "KeyB", "ArrowLeft"]) {
      await page.keyboard.press(key);
      const tooltip = await boxOf(page, `${output} [data-name="readout"]`);
      const panel = await boxOf(page, `${output} [data-name="cursorReadout"]`);
      assert.ok(tooltip && panel, key);
      assert.equal(overlap(tooltip, panel), false, `${key}: ${JSON.stringify([tooltip, panel])}`);
    }
    assert.ok(Math.abs(await lineAt("b") - await lineAt("a")) >= 24);
    const rows = await page.$$eval(`${output} [data-name="cursorReadout"] tr`, (trs) =>
      trs.map((tr) => tr.cells[0].textContent));
    assert.deepEqual(rows, ["", "A", "B", "Δ"]);
    await page.keyboard.press("Escape");

    // The mouse anywhere over the plotting area.
    const area = await plottingBox(page, output);
    let shown = 0;
    for (let y = area.top + 4; y < area.bottom; y += 15) {
      for (let x = area.left + 4; x < area.right; x += 15) {
        await page.mouse.move(x, y);
        const tooltip = await boxOf(page, `${output} [data-name="readout"]`);
        if (!tooltip) continue;
        shown += 1;
        const panel = await boxOf(page, `${output} [data-name="cursorReadout"]`);
        assert.equal(overlap(tooltip, panel), false, `${x}, ${y}: ${JSON.stringify([tooltip, panel])}`);
      }
    }
    assert.ok(shown > 100, `${shown}`);
    await page.mouse.move(5, 5);
    await choose(page, output, "cursors");
  });

  test("Измерения… shows the curve's table under its heading row", async () => {
    const { page } = opened;
    await choose(page, output, "measurements");
    const dialog = 'dialog[data-name="measurements"]';
    await page.waitForSelector(`${dialog}[open]`);
    assert.equal(await page.$eval(dialog, (d) => d.getAttribute("role")), "dialog");
    const rows = await page.$$eval(`${dialog} tr`, (trs) =>
      trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
    assert.deepEqual(rows, [
      ["Кривая", "Минимум, мВ", "Максимум, мВ", "Размах, мВ", "Среднее, мВ", "СКЗ, мВ",
        "Период, мкс", "Частота, кГц"],
      ["Uвых(t)", "-1", "1", "2", "0", "0.707107", "1000", "1"],
    ]);
    await clickCentre(page, `${dialog} [data-name="close"]`);
    assert.equal(await page.$eval(dialog, (d) => d.open), false);
  });

  test("Shift+F10 on the focused chart opens the menu; the arrows and Enter choose from it", async () => {
    const { page } = opened;
    await page.focus(output);
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.waitForSelector("[role=menu]:not([hidden])");
    const focused = () => page.evaluate(() => document.activeElement.textContent);
    assert.equal(await focused(), "Сохранить изображение (PNG)");
    // Past the image's, the data's, printing's and pinning's entries; a greyed one is skipped.
    for (let i = 0; i < 9; ++i) await page.keyboard.press("ArrowDown");
    assert.equal(await focused(), "Измерения…");
    await page.keyboard.press("Enter");
    const dialog = 'dialog[data-name="measurements"]';
    await page.waitForSelector(`${dialog}[open]`);
    assert.equal(await page.$eval("[role=menu]", (menu) => menu.hidden), true);
    await page.focus(`${dialog} [data-name="copyMeasurements"]`);
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval(dialog, (d) => d.open), false);
  });

  test("the curves download as CSV under the chart's name, heading line first", async () => {
    const { page, browser } = opened;
    const saved = await downloadOf(browser, () => choose(page, output, "saveData"));
    assert.equal(saved.name, "Инвертирующий сумматор — Uвых от t.csv");
    const lines = saved.bytes.toString("utf8").split("\n").filter(Boolean);
    assert.equal(lines[0], '\uFEFF"Uвых(t): t, мкс","Uвых(t): Uвых, мВ"');
    assert.equal(lines.length, 4001);
    const [t, u] = lines[2].split(",").map(Number);
    assert.ok(Math.abs(u - expectedOutput(t)) < 1e-12, lines[2]);
  });

  test("the whole page downloads as a PNG three times its size, the first of its formats", async () => {
    const { page, browser } = opened;
    const saved = await downloadOf(browser, async () => {
      await choose(page, output, "savePage");
      await page.waitForSelector('[data-name=innerMenu]:not([hidden]) [data-name="savePage-png"]');
      await clickCentre(page, '[data-name=innerMenu] [data-name="savePage-png"]');
    });
    assert.equal(saved.name, "Инвертирующий сумматор.png");
    assert.equal(saved.bytes.subarray(1, 4).toString("latin1"), "PNG");
    const sheet = await page.$eval('[data-page="TabSheet2"]', (s) => [s.offsetWidth, s.offsetHeight]);
    assert.deepEqual([saved.bytes.readUInt32BE(16), saved.bytes.readUInt32BE(20)],
      sheet.map((size) => size * 3));
    assert.deepEqual(opened.problems.filter((problem) => !problem.includes("willReadFrequently")), []);
  });
});

