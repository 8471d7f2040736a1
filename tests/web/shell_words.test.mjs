// The words the page shows around its controls are the lab's: the measurements window's title,
// axes, buttons and copied text, the page menu's entries, a setup file's kind and extension and
// every chart's spoken name, as the module gives them, desktop-sized and on a phone by touch.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage, setViewportSettled } from "./browser.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
let description;
let module;

// The lab in node, after the one click on Uc1 that each page below is given too.
before(async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  module = await createOpampModule();
  module._opamp_lab_start();
  description = JSON.parse(module.UTF8ToString(module._opamp_lab_description()));
  call("click_arrow", "UpDown5", 1);
});

// A C function of the module that takes texts and numbers and gives back a text.
function call(name, ...args) {
  const pointers = [];
  const passed = args.map((arg) => {
    if (typeof arg !== "string") return arg;
    const size = module.lengthBytesUTF8(arg) + 1;
    const pointer = module._malloc(size);
    module.stringToUTF8(arg, pointer, size);
    pointers.push(pointer);
    return pointer;
  });
  const text = module.UTF8ToString(module[`_opamp_${name}`](...passed));
  for (const pointer of pointers) module._free(pointer);
  return text;
}

const sizes = [
  { name: "desktop", viewport: { width: 1024, height: 768 }, touch: false },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, touch: true },
];

// A right click with the mouse, or what a held finger sends, on the element's centre.
async function openMenu(page, selector, touch) {
  const at = await centreOf(page, selector);
  if (touch) {
    await page.evaluate((chosen, point) => {
      document.querySelector(chosen).dispatchEvent(new PointerEvent("contextmenu", {
        pointerType: "touch", clientX: point.x, clientY: point.y, bubbles: true, cancelable: true }));
    }, selector, at);
  } else {
    await page.mouse.click(at.x, at.y, { button: "right" });
  }
  await page.waitForSelector('[data-name="chartMenu"]:not([hidden])');
}

async function choose(page, entry, touch) {
  const selector = `[data-name="chartMenu"] [data-name="${entry}"]`;
  if (touch) {
    const at = await centreOf(page, selector);
    await page.touchscreen.tap(at.x, at.y);
  } else {
    await clickCentre(page, selector);
  }
}

const shownMenu = (page) => page.$$eval('[data-name="chartMenu"] [role^=menuitem]', (items) =>
  items.map((item) => ({
    name: item.dataset.name,
    caption: item.textContent,
    separatorBefore: item.previousElementSibling?.getAttribute("role") === "separator",
  })));

for (const { name, viewport, touch } of sizes) {
  describe(`the lab's words on a ${name}`, () => {
    let opened;
    before(async () => {
      opened = await openPage();
      await setViewportSettled(opened.page, viewport);
      const arrow = '[data-name="UpDown5"] [data-arrow="up"]';
      if (touch) {
        const at = await centreOf(opened.page, arrow);
        await opened.page.touchscreen.tap(at.x, at.y);
      } else {
        await clickCentre(opened.page, arrow);
      }
      await afterRedraw(opened.page);
    });
    after(async () => {
      await opened?.browser.close();
    });

    test("the measurements window says what the lab words for its chart", async () => {
      const { page } = opened;
      await openMenu(page, '[data-name="Chart11"]', touch);
      await choose(page, "measurements", touch);
      const dialog = 'dialog[data-name="measurements"][open]';
      await page.waitForSelector(dialog);
      const shown = await page.$eval(dialog, (element) => ({
        label: element.getAttribute("aria-label"),
        title: element.querySelector(".dialog-title").textContent,
        axes: element.querySelector(".measurements-caption").textContent,
        copy: element.querySelector('[data-name="copyMeasurements"]').textContent,
        close: element.querySelector('[data-name="close"]').textContent,
      }));
      const chart = description.pages.flatMap((sheet) => sheet.charts)
        .find((entry) => entry.name === "Chart11");
      const words = chart.measurements;
      assert.deepEqual(shown, { label: words.title, title: words.title, axes: words.axes,
        copy: words.copy, close: words.close });
      // A table wider than a phone scrolls within the window, which stays on the screen.
      const within = await page.$eval(dialog, (element) => {
        const box = element.getBoundingClientRect();
        return box.left >= 0 && box.right <= innerWidth;
      });
      assert.ok(within, "the measurements window stands within the screen");

      // What the copy puts on the clipboard is the lab's text of the same table.
      await page.evaluate(() => {
        navigator.clipboard.writeText = async (text) => { window.copiedText = text; };
      });
      const copy = `${dialog} [data-name="copyMeasurements"]`;
      if (touch) {
        const at = await centreOf(page, copy);
        await page.touchscreen.tap(at.x, at.y);
      } else {
        await clickCentre(page, copy);
      }
      await page.waitForFunction(() => window.copiedText !== undefined);
      const copied = await page.evaluate(() => window.copiedText);
      const point = call("decimal_point_for", await page.evaluate(() => navigator.language));
      assert.equal(copied, call("chart_measurements_copy", "Chart11", point));
      assert.match(copied, /^Кривая\t.*\nUвых\(t\)\t-1\t1\t2\t/);
      await page.keyboard.press("Escape");
      assert.deepEqual(opened.problems, []);
    });

    test("a page's menu beside its controls shows the lab's entries", async () => {
      const { page } = opened;
      await openMenu(page, '[data-name="Image8"]', touch);
      const table = JSON.parse(call("page_menu")).entries.map(({ name, caption, separatorBefore }) =>
        ({ name, caption, separatorBefore }));
      assert.deepEqual((await shownMenu(page)).slice(0, table.length), table);
      await page.keyboard.press("Escape");
    });

    test("a setup is saved and opened under the lab's name and extension for it", async () => {
      const { page } = opened;
      await page.evaluate(() => {
        window.showSaveFilePicker = async (options) => {
          window.askedSave = options;
          throw new DOMException("cancelled", "AbortError");
        };
      });
      await openMenu(page, '[data-name="Image8"]', touch);
      await choose(page, "saveSetup", touch);
      await page.waitForFunction(() => window.askedSave !== undefined);
      const asked = await page.evaluate(() => window.askedSave);
      const suffix = `.${description.setupFileSuffix}`;
      assert.equal(asked.suggestedName, `Инвертирующий сумматор${suffix}`);
      assert.equal(asked.types[0].description, description.setupFileKind);
      assert.deepEqual(Object.values(asked.types[0].accept), [[suffix]]);
      const accepted = await page.$eval("input[type=file]", (input) => input.accept);
      assert.ok(accepted.split(",").includes(suffix), accepted);
    });

    test("every chart is spoken of as the lab names it, alike charts by where they stand", async () => {
      const { page } = opened;
      const named = await page.$$eval(".chart[data-name]", (charts) =>
        charts.map((chart) => [chart.dataset.name, chart.getAttribute("aria-label")]));
      const expected = [];
      for (const sheet of description.pages) {
        for (const chart of sheet.charts) expected.push([chart.name, chart.accessibleName]);
      }
      for (const window of description.windows) {
        expected.push([window.chart.name, window.chart.accessibleName]);
      }
      assert.deepEqual(named.toSorted(), expected.toSorted());
      assert.ok(expected.some(([, spoken]) => /, (слева|справа|сверху|снизу)$/.test(spoken)),
        "some page has charts told apart by where they stand");
    });
  });
}
