// The measurements window on a phone held upright and on a desktop-sized window: the window lies
// within the screen, and a table wider than it scrolls sideways within its own box under a finger
// while the window's title, axes line and buttons stay where they are.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage } from "./browser.mjs";

const sizes = [
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    tableScrolls: true },
  { name: "desktop", viewport: { width: 1280, height: 800 }, tableScrolls: false },
];

const chart = '[data-name="Chart11"]';
const dialog = 'dialog[data-name="measurements"]';
const uc1Up = '[data-name="UpDown5"] [data-arrow="up"]';

// Where the window and its parts stand, and how far each can scroll sideways.
function layout(page) {
  return page.$eval(dialog, (element) => {
    const scroller = element.querySelector(".measurements-table");
    const box = (part) => part.getBoundingClientRect().toJSON();
    return {
      screen: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      window: box(element),
      windowSideways: element.scrollWidth - element.clientWidth,
      tableSideways: scroller.scrollWidth - scroller.clientWidth,
      tableScrolled: scroller.scrollLeft,
      title: box(element.querySelector(".dialog-title")),
      table: box(scroller),
    };
  });
}

for (const size of sizes) {
  describe(`the measurements window, ${size.name}`, () => {
    let opened;
    const touch = size.viewport.hasTouch === true;

    before(async () => {
      opened = await openPage();
      const { page } = opened;
      await page.setViewport(size.viewport);
      await page.waitForSelector("body[data-core]");
      await page.$eval(uc1Up, (arrow) => arrow.scrollIntoView({ block: "center" }));
      if (touch) await page.tap(uc1Up);
      else await clickCentre(page, uc1Up);
      await afterRedraw(page);
    });

    after(async () => {
      await opened?.browser.close();
    });

    test("the window lies within the screen and its table scrolls within it", async () => {
      const { page } = opened;
      await page.$eval(chart, (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, chart);
      if (touch) {
        await page.touchscreen.touchStart(x, y);
        await page.waitForSelector(".chart-menu:not([hidden])");
        await page.touchscreen.touchEnd();
        await page.tap('.chart-menu:not([hidden]) [data-name="measurements"]');
      } else {
        await page.mouse.click(x, y, { button: "right" });
        await page.waitForSelector(".chart-menu:not([hidden])");
        await clickCentre(page, '.chart-menu:not([hidden]) [data-name="measurements"]');
      }
      await page.waitForSelector(`${dialog}[open]`);
      await afterRedraw(page);
      const shown = await layout(page);
      const where = JSON.stringify(shown);
      assert.ok(shown.window.left >= 0 && shown.window.top >= 0, where);
      assert.ok(shown.window.right <= shown.screen.width && shown.window.bottom <= shown.screen.height, where);
      assert.equal(shown.windowSideways, 0, where);
      assert.equal(shown.tableSideways > 0, size.tableScrolls, where);
      if (!size.tableScrolls) return;

      // A finger drawn leftwards over the table brings its right-hand columns into view.
      const from = { x: shown.table.right - 20, y: (shown.table.top + shown.table.bottom) / 2 };
      await page.touchscreen.touchStart(from.x, from.y);
      for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(from.x - step * 20, from.y);
      await page.touchscreen.touchEnd();
      await page.waitForFunction((selector) =>
        document.querySelector(`${selector} .measurements-table`).scrollLeft > 0, {}, dialog);
      const after = await layout(page);
      assert.deepEqual(after.title, shown.title, "the window's title moved with the table");
      assert.deepEqual(after.window, shown.window, "the window moved with the table");
      assert.deepEqual(opened.problems, []);
    });
  });
}
