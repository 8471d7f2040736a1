// How the page looks in browser windows of several sizes: message boxes and menus grow and shrink
// with the main window, so that their words read as well as the page's labels, and stay on screen.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openWithSummatorCurve } from "./browser.mjs";
import { fileChooserOf, pressWithControl } from "./downloads.mjs";

const sizes = [[800, 600], [1024, 768], [1600, 1000]];
let opened;

before(async () => {
  opened = await openWithSummatorCurve();
});

after(async () => {
  await opened?.browser.close();
});

// The height on screen of a one-line text beside that of a page label: the same at every size.
function textBeside(page, selector) {
  return page.evaluate((selector) => {
    const shown = document.querySelector(".sheet:not([hidden]) .label");
    const text = document.querySelector(selector);
    const box = text.getBoundingClientRect();
    return {
      ratio: box.height / shown.getBoundingClientRect().height,
      inside: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
    };
  }, selector);
}

describe("in windows of several sizes", () => {
  const ratios = { fault: [], menu: [], mark: [] };

  for (const [width, height] of sizes) {
    test(`${width}×${height}: the fault box reads like the page and lies within the window`, async () => {
      const { page } = opened;
      await page.setViewport({ width, height });
      await afterRedraw(page);
      await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
      await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
      await page.keyboard.type("1e400");
      await page.waitForSelector("dialog.fault[open]");
      const shown = await textBeside(page, "dialog.fault[open] .message-text");
      const box = await textBeside(page, "dialog.fault[open]");
      assert.ok(box.inside, "the box lies within the window");
      ratios.fault.push(shown.ratio);
      while (await page.$("dialog[open]")) await clickCentre(page, "dialog[open] [data-name=OK]");
      await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
      await page.keyboard.type("1");
    });

    test(`${width}×${height}: the chart menu opens at the pointer and reads like the page`, async () => {
      const { page } = opened;
      await page.setViewport({ width, height });
      await afterRedraw(page);
      await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
      const { x, y } = await centreOf(page, '[data-name="Chart11"]');
      await page.mouse.click(x, y, { button: "right" });
      await page.waitForSelector("[role=menu]:not([hidden])");
      const box = await page.$eval("[role=menu]", (menu) => menu.getBoundingClientRect().toJSON());
      assert.ok(Math.abs(box.left - x) <= 2 && Math.abs(box.top - y) <= 2,
        `menu at ${box.left}, ${box.top}; pointer at ${x}, ${y}`);
      const shown = await textBeside(page, '[role=menu] [data-name="measurements"]');
      assert.ok(shown.inside, "the menu lies within the window");
      ratios.menu.push(shown.ratio);
      await page.keyboard.press("Escape");
    });

    test(`${width}×${height}: a zoomed chart's note reads like the page, on the chart, until Escape`, async () => {
      const { page } = opened;
      await page.setViewport({ width, height });
      await afterRedraw(page);
      await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
      const chart = '[data-name="Chart11"]';
      const { x, y } = await centreOf(page, chart);
      const span = width / 20;
      await page.mouse.move(x - span, y - span);
      await page.mouse.down();
      await page.mouse.move(x + span, y + span, { steps: 5 });
      await page.mouse.up();
      await page.waitForFunction(() => !document.querySelector("[data-zooming]"));
      const mark = `${chart} [data-name="zoomMark"]`;
      await page.waitForSelector(`${mark}:not([hidden])`);
      const shown = await textBeside(page, mark);
      ratios.mark.push(shown.ratio);
      const within = await page.$eval(mark, (note) => {
        const box = note.getBoundingClientRect();
        const outer = note.parentElement.getBoundingClientRect();
        return box.left >= outer.left && box.top >= outer.top && box.right <= outer.right &&
          box.bottom <= outer.bottom;
      });
      assert.ok(shown.inside && within, "the note lies on the chart, within the window");
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => !document.querySelector("[data-zooming]"));
      assert.equal(await page.$eval(mark, (note) => note.hidden), true);
    });
  }

  test("a long refusal of a setup wraps and keeps clear of the window's edges", async () => {
    const { page } = opened;
    const path = join(mkdtempSync(join(tmpdir(), "opamp-look-")), "refused.oal");
    writeFileSync(path, "opamp-lab setup 1\nMaskEdit20 = \n");
    for (const [width, height] of sizes) {
      await page.setViewport({ width, height });
      await afterRedraw(page);
      const chooser = await fileChooserOf(page, () => pressWithControl(page, "KeyO"));
      await chooser.accept([path]);
      await page.waitForSelector('dialog[data-name="SetupRefusal"][open]');
      const box = await page.$eval('dialog[data-name="SetupRefusal"]',
        (dialog) => dialog.getBoundingClientRect().toJSON());
      const margin = Math.min(box.left, box.top, width - box.right, height - box.bottom);
      assert.ok(margin >= 16, `${width}×${height}: ${JSON.stringify(box)}`);
      await clickCentre(page, 'dialog[data-name="SetupRefusal"] [data-name="OK"]');
    }
  });

  test("boxes and menus keep their size beside the page's labels in every window", () => {
    for (const [what, found] of Object.entries(ratios)) {
      assert.equal(found.length, sizes.length, what);
      const spread = Math.max(...found) / Math.min(...found);
      assert.ok(spread < 1.1, `${what}: ${found.map((ratio) => ratio.toFixed(2)).join(", ")}`);
    }
  });

  test("asked for nothing beyond its own file and reported no error all along", () => {
    const { url, requests, problems } = opened;
    assert.deepEqual(requests, [url]);
    assert.deepEqual(problems, []);
  });

  // Last: a touch screen may load the page anew.
  test("on a phone, a tap anywhere on a chart gives it the keys, as a click does", async () => {
    const { page } = opened;
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    await page.waitForSelector('[data-name="Chart11"]');
    await afterRedraw(page);
    // A phone stacks the page: each is scrolled into view before it is tapped.
    await page.$eval('[data-name="MaskEdit20"]', (element) => element.scrollIntoView({ block: "center" }));
    const field = await centreOf(page, '[data-name="MaskEdit20"]');
    await page.touchscreen.tap(field.x, field.y);
    await page.$eval('[data-name="Chart11"]', (element) => element.scrollIntoView({ block: "center" }));
    // On the bottom axis's labels, below the plotting area.
    const chart = await (await page.$('[data-name="Chart11"]')).boundingBox();
    await page.touchscreen.tap(chart.x + chart.width / 2, chart.y + chart.height * 0.97);
    assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), "Chart11");
  });
});
