// Marks a student sees: a refused field's red frame and its reason in words, also on a phone and
// while it has the focus; a text wider than its field read whole; a chart panned while empty that
// shows its curve when it comes; the cursor readout inside a narrow chart; the cursors' hint.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, canvasPixels, centreOf, clickCentre, openPage } from "./browser.mjs";

// The field as it stands: frame, the words it is described by, its hint, its tooltip.
function fieldMarks(page, name) {
  return page.evaluate((field) => {
    const input = document.querySelector(`[data-name="${field}"]`);
    const style = getComputedStyle(input);
    const describedBy = input.getAttribute("aria-describedby");
    const hint = document.querySelector(`[data-hint-for="${field}"]`);
    const inputBox = input.getBoundingClientRect();
    const hintBox = hint.getBoundingClientRect();
    return {
      focused: document.activeElement === input,
      frame: [style.borderTopColor, style.borderTopWidth, style.borderLeftColor, style.borderLeftStyle],
      described: describedBy ? document.getElementById(describedBy)?.textContent : null,
      hintShown: hint.checkVisibility(),
      hintText: hint.textContent,
      hintBelow: hintBox.top >= inputBox.bottom - 1 && hintBox.top - inputBox.bottom < 12,
      hintOnScreen: hintBox.left >= 0 && hintBox.right <= document.documentElement.clientWidth,
      title: input.title,
      width: input.offsetWidth,
      // The text's width in the field's font against the room inside its padding.
      whole: (() => {
        const context = document.createElement("canvas").getContext("2d");
        context.font = style.font;
        const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return context.measureText(input.value).width <= room;
      })(),
    };
  }, name);
}

// Everything typed replaces the field's whole text, as a person selects it all first.
async function retype(page, field, text) {
  await clickCentre(page, `[data-name="${field}"]`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

const kRed = "rgb(208, 0, 0)";
const kOverBudget = "слишком много точек: 2 000 001 (не больше 2 000 000)";

const sizes = [
  { name: "desktop", viewport: { width: 1024, height: 768 }, touch: false },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, touch: true },
];

for (const size of sizes) {
  describe(`a refused field on a ${size.name}`, () => {
    let opened;
    before(async () => {
      opened = await openPage();
      await opened.page.setViewport(size.viewport);
      await opened.page.reload({ waitUntil: "load" });
      await opened.page.waitForSelector("body[data-core]");
    });
    after(async () => {
      await opened?.browser.close();
    });

    test("keeps the desktop's red frame while focused and says why below, as its description", async () => {
      const { page } = opened;
      const go = size.touch ? (selector) => page.tap(selector) : (selector) => clickCentre(page, selector);
      await go('[role=tab][data-name="TabSheet3"]');
      await page.$eval('[data-name="MaskEdit25"]', (input) => input.scrollIntoView({ block: "center" }));
      await go('[data-name="MaskEdit25"]');
      await page.$eval('[data-name="MaskEdit25"]', (input) => input.select());
      await page.keyboard.type("1e-3");
      await page.waitForSelector('[data-name="MaskEdit25"][aria-invalid="true"]');
      const marks = await fieldMarks(page, "MaskEdit25");
      assert.ok(marks.focused);
      assert.deepEqual(marks.frame, [kRed, "2px", kRed, "solid"]);
      assert.equal(marks.described, kOverBudget);
      assert.ok(marks.hintShown);
      assert.equal(marks.hintText, kOverBudget);
      if (size.touch) assert.ok(marks.hintBelow, "the hint stands just below its field");
      assert.ok(marks.hintOnScreen, "the hint lies within the screen's width");
      assert.ok(marks.title.startsWith(kOverBudget));
      await page.$eval('[data-name="MaskEdit25"]', (input) => input.select());
      await page.keyboard.type("1");
      await page.waitForSelector('[data-name="MaskEdit25"]:not([aria-invalid])');
      const cleared = await fieldMarks(page, "MaskEdit25");
      assert.equal(cleared.described, null);
      assert.equal(cleared.hintShown, false);
    });
  });
}

describe("on a desktop-sized window", () => {
  let opened;
  before(async () => {
    opened = await openPage();
  });
  after(async () => {
    await opened?.browser.close();
  });

  test("a text wider than its field is read whole while focused and in its tooltip", async () => {
    const { page } = opened;
    // The comparator's frequency, a field of 25 pixels that keeps what is typed.
    await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
    for (const text of ["123.45678901", "2.50000000001"]) {
      await retype(page, "MaskEdit25", text);
      const focused = await fieldMarks(page, "MaskEdit25");
      assert.ok(focused.whole, `${text} whole while focused (${focused.width} px)`);
      assert.ok(focused.width > 25);
      await page.focus('[data-name="MaskEdit23"]');
      const left = await fieldMarks(page, "MaskEdit25");
      assert.equal(left.width, 25, "back to its own width");
      assert.equal(left.whole, false);
      assert.ok(left.title.split("\n").includes(text), `tooltip ${JSON.stringify(left.title)}`);
    }
    await retype(page, "MaskEdit25", "1");
    await page.focus('[data-name="MaskEdit23"]');
    assert.equal(await page.$eval('[data-name="MaskEdit25"]', (input) => input.title), "");
  });

  test("a chart panned while empty shows its curve when the curve comes", async () => {
    const { page } = opened;
    // The extremum detector's input chart, empty until its page first runs.
    const chart = '[data-name="Chart14"]';
    await clickCentre(page, '[role=tab][data-name="TabSheet8"]');
    const mark = `${chart} [data-name=zoomMark]`;
    const { x, y } = await centreOf(page, chart);
    await page.mouse.move(x, y);
    await page.mouse.down({ button: "right" });
    await page.mouse.move(x + 200, y + 120, { steps: 6 });
    await page.mouse.up({ button: "right" });
    await afterRedraw(page);
    assert.equal(await page.$eval(mark, (element) => element.hidden), false, "panned");
    assert.equal((await canvasPixels(page, `${chart} canvas`)).red, 0);
    await clickCentre(page, '[data-name="UpDown11"] [data-arrow="up"]');
    await afterRedraw(page);
    assert.equal(await page.$eval(mark, (element) => element.hidden), true, "the automatic view again");
    assert.ok((await canvasPixels(page, `${chart} canvas`)).red > 50, "the curve in view");
  });

  test("the cursor readout stays inside the amplitude modulator's spectrum chart", async () => {
    const { page } = opened;
    await clickCentre(page, "[role=tab][data-name=TabSheet10]");
    await clickCentre(page, '[data-name="MaskEdit33"]');
    await page.keyboard.type("2000");
    await clickCentre(page, '[data-name="UpDown15"] [data-arrow="up"]');
    await afterRedraw(page);
    const box = await (await page.$('[data-name="Chart18"]')).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: "right" });
    await page.waitForSelector(".chart-menu:not([hidden])");
    await page.click('.chart-menu [data-name="cursors"]');
    const hint = '[data-name="Chart18"] [data-name=cursorsHint]';
    const shownHint = await page.$eval(hint, (element) => ({
      shown: element.checkVisibility(), text: element.textContent,
      inside: element.getBoundingClientRect().right <= element.closest(".chart").getBoundingClientRect().right,
    }));
    assert.deepEqual(shownHint, { shown: true, inside: true,
      text: "Щелчок по графику ставит курсор A, Shift+щелчок — B; курсор тянут за его линию" });
    await page.mouse.click(box.x + box.width * 0.3, box.y + box.height * 0.5);
    assert.equal(await page.$eval(hint, (element) => element.checkVisibility()), false, "gone once A stands");
    await page.keyboard.down("Shift");
    await page.mouse.click(box.x + box.width * 0.8, box.y + box.height * 0.5);
    await page.keyboard.up("Shift");
    await afterRedraw(page);
    const readout = await page.$eval('[data-name="Chart18"] .cursor-readout', (panel) => {
      const shown = panel.getBoundingClientRect();
      const chart = panel.closest(".chart").getBoundingClientRect();
      return { left: shown.left - chart.left, right: chart.right - shown.right, rows: panel.querySelectorAll("tr").length };
    });
    assert.equal(readout.rows, 4);
    assert.ok(readout.left >= 0 && readout.right >= 0, JSON.stringify(readout));
  });

  test("asked for nothing and reported no error", () => {
    assert.deepEqual(opened.problems, []);
  });
});
