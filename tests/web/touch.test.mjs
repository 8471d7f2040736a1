// A chart under fingers on a phone and a tablet: a tap reads out the point there, a long press
// opens the chart menu, cursors are placed and dragged by finger, and two fingers pinch the view,
// which the menu's «Отменить масштаб» takes back as after a mouse zoom.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, openPage } from "./browser.mjs";

const sizes = [
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } },
  { name: "tablet", viewport: { width: 820, height: 1180, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
];

const chart = '[data-name="Chart11"]';

// The chart's plotting area on screen, from the chart's box: its middle part, clear of the axes.
async function chartBox(page) {
  await page.$eval(chart, (element) => element.scrollIntoView({ block: "center" }));
  const box = await (await page.$(chart)).boundingBox();
  return { box, at: (fx, fy) => ({ x: box.x + box.width * fx, y: box.y + box.height * fy }) };
}

async function longPress(page, point) {
  await page.touchscreen.touchStart(point.x, point.y);
  await page.waitForSelector(".chart-menu:not([hidden])");
  await page.touchscreen.touchEnd();
  await afterRedraw(page);
}

async function tapMenuEntry(page, name) {
  const entry = `.chart-menu:not([hidden]) [data-name="${name}"]`;
  await page.tap(entry);
  await page.waitForSelector(".chart-menu[hidden]");
}

function zoomMarkShown(page) {
  return page.$eval(`${chart} [data-name=zoomMark]`, (mark) => !mark.hidden);
}

// What the bottom axis shows, as the readout's texts would not: the first and last tick labels.
function shownSpans(page) {
  return page.$eval(`${chart} canvas`, (canvas) => {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum = (sum * 31 + data[i] + data[i + 1] * 3) % 1000000007;
    return sum;
  });
}

for (const size of sizes) {
  describe(`touch on a ${size.name}`, () => {
    let opened;
    before(async () => {
      opened = await openPage();
      const { page } = opened;
      await page.setViewport(size.viewport);
      await page.reload({ waitUntil: "load" });
      await page.waitForSelector("body[data-core]");
      await page.$eval('[data-name="UpDown5"] [data-arrow="up"]', (arrow) => arrow.scrollIntoView({ block: "center" }));
      await page.tap('[data-name="UpDown5"] [data-arrow="up"]');
      await afterRedraw(page);
    });
    after(async () => {
      await opened?.browser.close();
    });

    test("a tap reads out the curve's point there and gives the chart the keys", async () => {
      const { page } = opened;
      const { box, at } = await chartBox(page);
      const point = at(0.5, 0.4);
      await page.touchscreen.tap(point.x, point.y);
      await afterRedraw(page);
      const readout = await page.$eval(`${chart} .chart-readout`, (element) => {
        const shown = element.getBoundingClientRect();
        return { hidden: element.hidden, text: element.textContent, left: shown.left, right: shown.right };
      });
      assert.equal(readout.hidden, false);
      assert.match(readout.text, /\d/);
      assert.ok(readout.left >= box.x - 1 && readout.right <= box.x + box.width + 1, "inside the chart");
      assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), "Chart11");
      assert.equal(await page.$(".chart-menu:not([hidden])"), null, "a tap opens no menu");
    });

    test("a long press opens the chart menu, which stays open when the finger lifts", async () => {
      const { page } = opened;
      const { at } = await chartBox(page);
      await longPress(page, at(0.5, 0.5));
      const entries = await page.$$eval(".chart-menu:not([hidden]) [role^=menuitem]", (items) =>
        items.map((item) => ({ name: item.dataset.name, height: item.getBoundingClientRect().height })));
      assert.ok(entries.some((entry) => entry.name === "cursors"));
      for (const entry of entries) assert.ok(entry.height >= 40, `${entry.name} ${entry.height}`);
      await page.keyboard.press("Escape");
      await page.waitForSelector(".chart-menu[hidden]");
    });

    test("cursors placed by taps and dragged by a finger", async () => {
      const { page } = opened;
      const { at } = await chartBox(page);
      await longPress(page, at(0.5, 0.5));
      await tapMenuEntry(page, "cursors");
      const hint = await page.$eval(`${chart} [data-name=cursorsHint]`, (element) => ({
        shown: element.checkVisibility(), text: element.textContent }));
      assert.deepEqual(hint, { shown: true,
        text: "Коснитесь графика: первое касание ставит курсор A, второе — B; курсор тянут пальцем" });
      const line = (name) => page.$eval(`${chart} .cursor-${name}`, (element) =>
        element.checkVisibility() ? element.getBoundingClientRect().left : null);
      const first = at(0.35, 0.5);
      await page.touchscreen.tap(first.x, first.y);
      const second = at(0.75, 0.5);
      await page.touchscreen.tap(second.x, second.y);
      await afterRedraw(page);
      const a = await line("a");
      const b = await line("b");
      assert.ok(a !== null && b !== null && a < b, `A at ${a}, B at ${b}`);
      assert.equal(await page.$eval(`${chart} [data-name=cursorsHint]`, (element) => element.checkVisibility()), false);
      await page.touchscreen.touchStart(a + 2, first.y);
      await page.touchscreen.touchMove(a + 30, first.y);
      await page.touchscreen.touchMove(a + 60, first.y);
      await page.touchscreen.touchEnd();
      await afterRedraw(page);
      const dragged = await line("a");
      assert.ok(dragged > a + 40, `A dragged from ${a} to ${dragged}`);
      assert.equal(await line("b"), b);
      await longPress(page, at(0.2, 0.3));
      await tapMenuEntry(page, "cursors");
      assert.equal(await line("a"), null);
    });

    test("two fingers pinch the view, and «Отменить масштаб» takes it back", async () => {
      const { page } = opened;
      const { at } = await chartBox(page);
      const before = await shownSpans(page);
      const session = await page.createCDPSession();
      const fingers = (spread) => [at(0.55 - spread, 0.45), at(0.55 + spread, 0.5)]
        .map((point, id) => ({ x: point.x, y: point.y, id }));
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(0.1) });
      for (const spread of [0.13, 0.17, 0.2]) {
        await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(spread) });
      }
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await afterRedraw(page);
      assert.equal(await zoomMarkShown(page), true, "zoomed");
      assert.notEqual(await shownSpans(page), before);
      assert.equal(await page.$(".chart-menu:not([hidden])"), null, "a pinch opens no menu");
      await longPress(page, at(0.5, 0.5));
      await tapMenuEntry(page, "undoZoom");
      await page.waitForFunction((selector) => !document.querySelector(selector).hasAttribute("data-zooming"),
        {}, chart);
      await afterRedraw(page);
      assert.equal(await zoomMarkShown(page), false);
      assert.equal(await shownSpans(page), before, "the automatic view again");
    });

    test("the measurements box and a fault's box fit the screen and answer a tap", async () => {
      const { page } = opened;
      const { at } = await chartBox(page);
      await longPress(page, at(0.5, 0.5));
      await tapMenuEntry(page, "measurements");
      await page.waitForSelector("dialog.measurements[open]");
      const boxes = await page.$$eval("dialog.measurements[open], dialog.measurements[open] button",
        (elements) => elements.map((element) => {
          const box = element.getBoundingClientRect();
          return { tag: element.tagName, left: box.left, right: box.right, height: box.height };
        }));
      for (const box of boxes) {
        assert.ok(box.left >= 0 && box.right <= size.viewport.width, `${box.tag} within the screen`);
        if (box.tag === "BUTTON") assert.ok(box.height >= 40, `button ${box.height} px high`);
      }
      await page.tap("dialog.measurements[open] .dialog-buttons button:last-child");
      await page.waitForFunction(() => !document.querySelector("dialog.measurements[open]"));
      await page.$eval('[data-name="MaskEdit22"]', (input) => input.scrollIntoView({ block: "center" }));
      await page.tap('[data-name="MaskEdit22"]');
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Control");
      await page.keyboard.type("1e400");
      await page.$eval('[data-name="UpDown5"] [data-arrow="up"]', (arrow) => arrow.scrollIntoView({ block: "center" }));
      await page.tap('[data-name="UpDown5"] [data-arrow="up"]');
      await page.waitForSelector("dialog.fault[open]");
      const ok = await (await page.$("dialog.fault[open] [data-name=OK]")).boundingBox();
      assert.ok(ok.height >= 40 && ok.x >= 0 && ok.x + ok.width <= size.viewport.width);
      while (await page.$("dialog[open]")) await page.tap("dialog[open] [data-name=OK]");
      await page.tap('[data-name="MaskEdit22"]');
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Control");
      await page.keyboard.type("1");
    });

    test("a double tap on a modulator's waveform opens its enlarged window, closed by a tap", async () => {
      const { page } = opened;
      await page.tap('[role=tab][data-name="TabSheet10"]');
      await page.$eval('[data-name="MaskEdit33"]', (input) => input.scrollIntoView({ block: "center" }));
      await page.tap('[data-name="MaskEdit33"]');
      await page.keyboard.type("2000");
      await page.$eval('[data-name="Chart17"]', (element) => element.scrollIntoView({ block: "center" }));
      const box = await (await page.$('[data-name="Chart17"]')).boundingBox();
      const x = box.x + box.width / 2;
      const y = box.y + box.height / 2;
      await page.touchscreen.tap(x, y);
      await page.touchscreen.tap(x, y);
      await page.waitForSelector('.waveform-window[data-name="Form2"]:not([hidden])');
      const close = await (await page.$('.waveform-window[data-name="Form2"] .bit-button')).boundingBox();
      assert.ok(close.height >= 40 && close.width >= 40, `${close.width}×${close.height}`);
      assert.ok(close.y + close.height <= size.viewport.height, "the button within the screen");
      await page.tap('.waveform-window[data-name="Form2"] .bit-button');
      await page.waitForSelector('.waveform-window[data-name="Form2"][hidden]');
      await page.tap('[role=tab][data-name="TabSheet2"]');
    });

    test("reported no error", () => {
      assert.deepEqual(opened.problems, []);
    });
  });
}
