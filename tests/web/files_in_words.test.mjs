// What a student finds in the browser's files, in the student's words: a chart's SVG titled by its
// page and what it draws, CSV numbers fit for a report, and a setup that names each item as the
// page does and opens again as it was saved.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { centreOf, clickCentre, fieldText, openWithSummatorCurve } from "./browser.mjs";
import { downloadOf, fileChooserOf, pressWithControl } from "./downloads.mjs";

const output = '[data-name="Chart11"]';
let opened;

before(async () => {
  opened = await openWithSummatorCurve();
});

after(async () => {
  await opened?.browser.close();
});

async function choose(page, chart, entry) {
  const { x, y } = await centreOf(page, chart);
  await page.mouse.click(x, y, { button: "right" });
  await page.waitForSelector("[role=menu]:not([hidden])");
  await clickCentre(page, `[role=menu] [data-name="${entry}"]`);
}

function significantDigits(cell) {
  const mantissa = cell.replace(/^-/, "").replace(/e.*$/, "").replace(".", "");
  return mantissa.replace(/^0+/, "").length;
}

describe("files in the student's words", () => {
  test("a chart's SVG is titled by its page and what it draws", async () => {
    const { page, browser } = opened;
    const saved = await downloadOf(browser, () => choose(page, output, "saveSvg"));
    const svg = saved.bytes.toString("utf8");
    assert.match(svg, /<title>Инвертирующий сумматор — Uвых от t<\/title>/);
    assert.equal(svg.includes("Chart11"), false);
  });

  test("CSV numbers have at most twelve significant digits, and a zero crossing is 0", async () => {
    const { page, browser } = opened;
    const saved = await downloadOf(browser, () => choose(page, output, "saveData"));
    const rows = saved.bytes.toString("utf8").split("\n").filter(Boolean).slice(1);
    assert.equal(rows.length, 4000);
    const cells = rows.flatMap((row) => row.split(","));
    const long = cells.filter((cell) => significantDigits(cell) > 12);
    assert.deepEqual(long.slice(0, 5), []);
    assert.equal(cells.includes("-0"), false);
    // -sin(0) is -0 and -sin(π) is -1.2e-16: both 0 beside the curve's 1 мВ.
    assert.equal(rows[0], "0,0");
    assert.equal(rows[1000], "500,0");
    assert.equal(rows[2000], "1000,0");
    const [t, u] = rows[250].split(",").map(Number);
    assert.equal(t, 125);
    assert.ok(Math.abs(u + Math.sin(Math.PI / 4)) < 1e-11, rows[250]);
  });

  test("a saved setup names each item above it, and opens again as it was", async () => {
    const { page, browser } = opened;
    const saved = await downloadOf(browser, () => pressWithControl(page, "KeyS"));
    const text = saved.bytes.toString("utf8");
    assert.match(text, /^# Uc1, мВ — Инвертирующий сумматор\nMaskEdit20 = "1"$/m);
    assert.match(text, /^# счётчик поля Uc1, мВ — Инвертирующий сумматор\nUpDown5 = 1$/m);
    assert.match(text, /^# Uc, мВ — Компаратор\nMaskEdit23 = "0"$/m);
    const items = text.split("\n").filter((line) => / = /.test(line) && !line.startsWith("#"));
    const comments = text.split("\n").filter((line) => line.startsWith("# ") && !/^# TabSheet/.test(line));
    // Every field and spinner line has its own comment; the first four lines are the lab's.
    assert.equal(comments.length, items.length - 4);

    await clickCentre(page, '[data-name="UpDown5"] [data-arrow="up"]');
    assert.equal(await fieldText(page, "MaskEdit20"), "2");
    const path = join(mkdtempSync(join(tmpdir(), "opamp-words-")), saved.name);
    writeFileSync(path, saved.bytes);
    const chooser = await fileChooserOf(page, () => pressWithControl(page, "KeyO"));
    await chooser.accept([path]);
    await page.waitForFunction(
      () => document.querySelector('[data-name="MaskEdit20"]')?.value === "1",
      { timeout: 5000 });
    assert.equal(await fieldText(page, "MaskEdit20"), "1");
  });
});
