// The chart menu in the browser, through the real mouse and keys: exactly the entries the lab's
// table gives the browser, the PNG sizes in an inner menu, names asked in the system's save dialog
// or offered to the downloads, a chart printed alone on A4 landscape, pinned copies, and a note
// after a copy. The summator's output after one click on Uc1 is Uвых(t) = -sin(2π t / 1000 мкс) мВ.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage, openWithSummatorCurve } from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
const output = '[data-name="Chart11"]';
const stem = "Инвертирующий сумматор — Uвых от t";
let opened;

before(async () => {
  opened = await openWithSummatorCurve();
});

after(async () => {
  await opened?.browser.close();
});

async function openMenu(page, chart) {
  const { x, y } = await centreOf(page, chart);
  await page.mouse.click(x, y, { button: "right" });
  await page.waitForSelector('[data-name="chartMenu"]:not([hidden])');
}

async function choose(page, chart, entry) {
  await openMenu(page, chart);
  await clickCentre(page, `[data-name="chartMenu"] [data-name="${entry}"]`);
}

// The menu as a person reads it: each entry's name, "-" when greyed, "*" when ticked, "|" for a
// separator, and its caption.
function shownMenu(page, menu = "chartMenu") {
  return page.$eval(`[data-name="${menu}"]`, (element) => [...element.children].map((item) =>
    item.getAttribute("role") === "separator" ? "|"
      : `${item.dataset.name}${item.getAttribute("aria-disabled") === "true" ? "-" : ""}` +
        `${item.getAttribute("aria-checked") === "true" ? "*" : ""}=${item.textContent}`));
}

// The same from the lab's table through a module of its own, after the same clicks.
async function tableMenu(clicks, chart, state) {
  const module = await createOpampModule();
  const text = (value) => {
    const bytes = module.lengthBytesUTF8(value) + 1;
    const pointer = module._malloc(bytes);
    module.stringToUTF8(value, pointer, bytes);
    return pointer;
  };
  module._opamp_lab_start(text("."));
  for (const [spinner, up] of clicks) module._opamp_click_arrow(text(spinner), up ? 1 : 0);
  const menu = JSON.parse(module.UTF8ToString(module._opamp_chart_menu(text(chart),
    state.cursors ? 1 : 0, 0, state.pinned ? 1 : 0, state.width, state.height)));
  const shown = [];
  for (const entry of menu.entries) {
    if (entry.separatorBefore) shown.push("|");
    shown.push(`${entry.name}${entry.enabled ? "" : "-"}${entry.checked ? "*" : ""}=${entry.caption}`);
  }
  return { shown, sizes: menu.entries.find((entry) => entry.sizes)?.sizes };
}

// A save dialog of the page's own, as a browser with the File System Access API shows it: what it
// was asked, and what was written to the file chosen; `cancel` answers as a person cancelling.
function giveSaveDialog(page, cancel = false) {
  return page.evaluate((cancelled) => {
    window.saved = [];
    window.showSaveFilePicker = async (options) => {
      const file = { name: options.suggestedName, types: options.types, parts: [], closed: false };
      window.saved.push(file);
      if (cancelled) throw new DOMException("The user aborted a request.", "AbortError");
      return { createWritable: async () => ({
        write: async (part) => void file.parts.push(new TextDecoder("utf-8", { ignoreBOM: true })
          .decode(await new Blob([part]).arrayBuffer())),
        close: async () => void (file.closed = true),
        abort: async () => undefined,
      }) };
    };
  }, cancel);
}

function redPixels(page, chart, faded) {
  return page.$eval(`${chart} canvas`, (canvas, wanted) => {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      // Red at 70 of 255 over white is about (255, 185, 185).
      if (wanted ? r > 240 && g > 160 && g < 215 && Math.abs(g - b) < 12 : r > 200 && g < 90 && b < 90) {
        count += 1;
      }
    }
    return count;
  }, faded);
}

describe("the chart menu in the browser", () => {
  test("shows exactly the browser's entries of the lab's table, the sizes in an inner menu", async () => {
    const { page } = opened;
    await openMenu(page, output);
    const size = await page.$eval(output, (chart) => [chart.offsetWidth, chart.offsetHeight]);
    const table = await tableMenu([["UpDown5", true]], "Chart11",
      { width: size[0], height: size[1] });
    assert.deepEqual(await shownMenu(page), table.shown);

    // Right or a click opens the sizes, each its pixels; Left goes back to the entry.
    await page.focus('[data-name="chartMenu"] [data-name="savePng"]');
    await page.keyboard.press("ArrowRight");
    await page.waitForSelector('[data-name="innerMenu"]:not([hidden])');
    assert.deepEqual(await shownMenu(page, "innerMenu"),
      table.sizes.map((entry) => `${entry.name}=${entry.caption}`));
    assert.deepEqual(table.sizes.map((entry) => entry.caption), [
      `Размер графика, ${size[0]} × ${size[1]}…`, `Вдвое крупнее, ${size[0] * 2} × ${size[1] * 2}…`,
      `Втрое крупнее, ${size[0] * 3} × ${size[1] * 3}…`,
    ]);
    const inner = await page.$eval('[data-name="innerMenu"]', (menu) => menu.getBoundingClientRect().toJSON());
    const opener = await page.$eval('[data-name="chartMenu"] [data-name="savePng"]',
      (item) => item.getBoundingClientRect().toJSON());
    assert.ok(Math.abs(inner.left - opener.right) <= 1 && Math.abs(inner.top - opener.top) <= 1,
      `the sizes stand beside their entry (${inner.left}, ${opener.right})`);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "savePng1");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await page.$eval('[data-name="innerMenu"]', (menu) => menu.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "savePng");
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval('[data-name="chartMenu"]', (menu) => menu.hidden), true);
  });

  for (const scale of [1, 2, 3]) {
    test(`the PNG at ${scale}× downloads under the chart's name at that many pixels`, async () => {
      const { page, browser } = opened;
      const size = await page.$eval(output, (chart) => [chart.offsetWidth, chart.offsetHeight]);
      const saved = await downloadOf(browser, async () => {
        await choose(page, output, "savePng");
        await page.waitForSelector('[data-name="innerMenu"]:not([hidden])');
        await clickCentre(page, `[data-name="innerMenu"] [data-name="savePng${scale}"]`);
      });
      assert.equal(saved.name, `${stem}.png`);
      assert.equal(saved.bytes.subarray(1, 4).toString("latin1"), "PNG");
      assert.deepEqual([saved.bytes.readUInt32BE(16), saved.bytes.readUInt32BE(20)],
        size.map((pixels) => pixels * scale));
    });
  }

  test("an entry ending in «…» asks the name in the save dialog where the browser has one", async () => {
    const { page } = opened;
    await giveSaveDialog(page);
    await choose(page, output, "saveSvg");
    await page.waitForFunction(() => window.saved[0]?.closed);
    const svg = await page.evaluate(() => window.saved[0]);
    assert.equal(svg.name, `${stem}.svg`);
    assert.deepEqual(svg.types, [{ description: "SVG", accept: { "image/svg+xml": [".svg"] } }]);
    assert.match(svg.parts.join(""), /<svg[^>]* width="\d+"/);

    await choose(page, output, "saveData");
    await page.waitForFunction(() => window.saved[1]?.closed);
    const csv = await page.evaluate(() => window.saved[1]);
    assert.equal(csv.name, `${stem}.csv`);
    const lines = csv.parts.join("").split("\n").filter(Boolean);
    assert.equal(lines[0], '\uFEFF"Uвых(t): t, мкс","Uвых(t): Uвых, мВ"');
    assert.equal(lines.length, 4001);

    // Cancelled, nothing is written and the page takes clicks at once.
    await giveSaveDialog(page, true);
    await choose(page, output, "saveData");
    await page.waitForFunction(() => window.saved.length === 1);
    assert.equal(await page.$('[data-name="progress"]'), null);
    await page.evaluate(() => delete window.showSaveFilePicker);
  });

  test("a copy says for a moment that it was made", async () => {
    const { page } = opened;
    const note = `${output} [data-name="doneNote"]`;
    for (const [entry, words] of [["copyData", "Данные скопированы"], ["copyImage", "Изображение скопировано"]]) {
      await choose(page, output, entry);
      await page.waitForFunction((selector, text) => {
        const shown = document.querySelector(selector);
        return shown && !shown.hidden && shown.textContent === text;
      }, {}, note, words);
      assert.equal(await page.$eval(note, (element) => element.getAttribute("role")), "status");
      await page.waitForFunction((selector) => document.querySelector(selector).hidden, {}, note);
    }
  });

  test("«Печать…» prints the chart alone, three times its size, fitted to A4 landscape", async () => {
    const { page } = opened;
    await page.evaluate(() => {
      window.printed = [];
      window.print = () => {
        const sheet = document.querySelector('[data-name="chartPrint"]');
        const picture = sheet?.querySelector("img");
        window.printed.push({ title: document.title, body: document.body.className,
          width: picture?.naturalWidth, height: picture?.naturalHeight, sheet: sheet?.outerHTML });
        // As a browser does once its print dialog has closed.
        window.dispatchEvent(new Event("afterprint"));
      };
    });
    const size = await page.$eval(output, (chart) => [chart.offsetWidth, chart.offsetHeight]);
    await choose(page, output, "print");
    await page.waitForFunction(() => window.printed.length === 1);
    await choose(page, output, "savePdf");
    await page.waitForFunction(() => window.printed.length === 2);
    const [print, pdf] = await page.evaluate(() => window.printed);
    assert.equal(print.title, "Инвертирующий сумматор — Uвых от t");
    assert.match(print.body, /printing-chart/);
    assert.deepEqual([print.width, print.height], size.map((pixels) => pixels * 3));
    // Saved as a PDF, the dialog offers the file's name.
    assert.equal(pdf.title, stem);
    assert.equal(await page.$('[data-name="chartPrint"]'), null, "the sheet goes once printed");
    assert.doesNotMatch(await page.evaluate(() => document.body.className), /printing-chart/);
    assert.equal(await page.title(), "УСТРОЙСТВА НА ОСНОВЕ ОПЕРАЦИОННЫХ УСИЛИТЕЛЕЙ");

    // What the printer gets: one A4 landscape sheet with the chart alone on it.
    await page.evaluate((sheet) => {
      document.body.insertAdjacentHTML("beforeend", sheet);
      document.body.classList.add("printing-chart");
    }, print.sheet);
    const chartAlone = await page.pdf({ preferCSSPageSize: true });
    await page.evaluate(() => {
      document.querySelector('[data-name="chartPrint"]').remove();
      document.body.classList.remove("printing-chart");
    });
    const pageWhole = await page.pdf({ preferCSSPageSize: true });
    for (const printed of [chartAlone, pageWhole]) {
      const text = Buffer.from(printed).toString("latin1");
      assert.equal(text.match(/\/Type\s*\/Page\b/g)?.length, 1, "one sheet");
      const box = text.match(/\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\]/).slice(1).map(Number);
      assert.ok(Math.abs(box[0] - 841.9) < 1 && Math.abs(box[1] - 595.3) < 1, `A4 landscape ${box}`);
    }

    // The page printed whole stands within the sheet's printable width and height.
    await page.emulateMediaType("print");
    const placed = await page.$eval('[data-name="Form1"]', (window) => {
      const box = window.getBoundingClientRect();
      return { right: box.right, bottom: box.bottom, width: box.width };
    });
    await page.emulateMediaType(null);
    const millimetre = 96 / 25.4;
    assert.ok(placed.right <= 277 * millimetre && placed.bottom <= 190 * millimetre, JSON.stringify(placed));
    assert.ok(placed.width > 250 * millimetre, `fills the sheet (${placed.width})`);
    await page.evaluate(() => delete window.print);
  });

  test("pinned copies stay faded behind the live curve until they are taken away", async () => {
    const { page } = opened;
    // Uc1 up to 10 mV: a tall curve to pin.
    for (let i = 0; i < 9; ++i) await clickCentre(page, '[data-name="UpDown5"] [data-arrow="up"]');
    await afterRedraw(page);
    await choose(page, output, "pinCurves");
    await afterRedraw(page);
    await openMenu(page, output);
    assert.equal(await page.$eval('[data-name="chartMenu"] [data-name="unpinCurves"]',
      (item) => item.getAttribute("aria-disabled")), null);
    await page.keyboard.press("Escape");

    // A smaller Uc1 lowers the live curve; the pinned one stays in view, faded.
    const picture = () => page.$eval(`${output} canvas`, (canvas) => canvas.toDataURL());
    for (let i = 0; i < 5; ++i) await clickCentre(page, '[data-name="UpDown5"] [data-arrow="down"]');
    await afterRedraw(page);
    const faded = await redPixels(page, output, true);
    const solid = await redPixels(page, output, false);
    const pinnedPicture = await picture();

    await choose(page, output, "unpinCurves");
    await afterRedraw(page);
    assert.ok(faded > (await redPixels(page, output, true)) + 200, "the pinned curve showed faded");
    assert.ok(solid > 200, "the live curve shows solid");
    assert.notEqual(await picture(), pinnedPicture);
    await openMenu(page, output);
    assert.equal(await page.$eval('[data-name="chartMenu"] [data-name="unpinCurves"]',
      (item) => item.getAttribute("aria-disabled")), "true");
    await page.keyboard.press("Escape");
  });
});

describe("an enlarged window's chart", () => {
  test("has the page chart's tools: the data entries, pinning and the hover readout", async () => {
    const { page } = opened;
    await clickCentre(page, '[role=tab][data-name="TabSheet10"]');
    await clickCentre(page, '[data-name="MaskEdit33"]', { clickCount: 3 });
    await page.keyboard.type("200");
    await clickCentre(page, '[data-name="UpDown15"] [data-arrow="up"]');
    await clickCentre(page, '[data-name="Chart17"]', { clickCount: 2 });
    await page.waitForSelector('[data-name="Form2"]:not([hidden])');
    await afterRedraw(page);
    const chart = '[data-name="Form2"] .chart';
    const size = await page.$eval(chart, (element) => [element.offsetWidth, element.offsetHeight]);
    await openMenu(page, chart);
    const shown = await shownMenu(page);
    assert.ok(!shown.some((entry) => entry.startsWith("savePage")), "no page to save");
    for (const entry of ["saveData", "copyData", "pinCurves", "measurements"]) {
      assert.ok(shown.some((item) => item.startsWith(`${entry}=`)), `${entry} enabled: ${shown}`);
    }
    await page.focus('[data-name="chartMenu"] [data-name="savePng"]');
    await page.keyboard.press("ArrowRight");
    assert.equal((await shownMenu(page, "innerMenu"))[2], `savePng3=Втрое крупнее, ${size[0] * 3} × ${size[1] * 3}…`);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");

    const { x, y } = await centreOf(page, chart);
    await page.mouse.move(x, y);
    await page.waitForFunction((selector) =>
      document.querySelector(`${selector} [data-name="readout"]`)?.hidden === false, {}, chart);
    await clickCentre(page, '[data-name="Form2"] [data-name="BitBtn1"]');
    await page.waitForSelector('[data-name="Form2"][hidden]');
  });
});

describe("on a phone, by touch", () => {
  let phone;
  before(async () => {
    phone = await openPage();
    // A phone's viewport loads the page anew.
    await phone.page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    await phone.page.waitForSelector("body[data-core]");
    const arrow = await centreOf(phone.page, '[data-name="UpDown5"] [data-arrow="up"]');
    await phone.page.touchscreen.tap(arrow.x, arrow.y);
    await afterRedraw(phone.page);
  });
  after(async () => {
    await phone?.browser.close();
  });

  test("a held finger's context menu shows the table's entries, and taps choose from it", async () => {
    const { page, browser } = phone;
    const { x, y } = await centreOf(page, output);
    await page.evaluate((selector, at) => {
      document.querySelector(selector).dispatchEvent(new PointerEvent("contextmenu", {
        pointerType: "touch", clientX: at.x, clientY: at.y, bubbles: true, cancelable: true }));
    }, output, { x, y });
    await page.waitForSelector('[data-name="chartMenu"]:not([hidden])');
    const size = await page.$eval(output, (chart) => [chart.offsetWidth, chart.offsetHeight]);
    const table = await tableMenu([["UpDown5", true]], "Chart11", { width: size[0], height: size[1] });
    assert.deepEqual(await shownMenu(page), table.shown);
    const menu = await page.$eval('[data-name="chartMenu"]', (element) => {
      const box = element.getBoundingClientRect();
      return box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight;
    });
    assert.ok(menu, "the menu stands within the phone's screen");
    const entries = await page.$$eval('[data-name="chartMenu"] [role^=menuitem]', (items) =>
      items.map((item) => [item.getBoundingClientRect().height,
        parseFloat(getComputedStyle(item).fontSize)]));
    for (const [height, font] of entries) {
      assert.ok(height >= 40 && font >= 12, `an entry a finger can hit and read: ${height} px, ${font} px`);
    }

    const saved = await downloadOf(browser, async () => {
      const entry = await centreOf(page, '[data-name="chartMenu"] [data-name="savePng"]');
      await page.touchscreen.tap(entry.x, entry.y);
      await page.waitForSelector('[data-name="innerMenu"]:not([hidden])');
      const size2 = await centreOf(page, '[data-name="innerMenu"] [data-name="savePng2"]');
      await page.touchscreen.tap(size2.x, size2.y);
    });
    assert.equal(saved.name, `${stem}.png`);
    assert.deepEqual([saved.bytes.readUInt32BE(16), saved.bytes.readUInt32BE(20)],
      size.map((pixels) => pixels * 2));
  });
});
