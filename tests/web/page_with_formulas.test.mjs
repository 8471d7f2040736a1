// The page saved and printed with the formula panel at its right, on a desktop-sized window and
// on a phone held upright: the SVG and the PDF hold the formulas as vectors (texts, bars and
// strokes; glyph outlines in the PDF), never as a picture.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage } from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1024, height: 768 }, touch: false },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, touch: true },
];

const kSheetWidth = 460;
const stem = "Инвертирующий сумматор — формулы";

async function press(page, selector, touch) {
  // A panel below the page is scrolled to, by the wheel or a finger, before its button is pressed.
  if (!touch) {
    await page.$eval(selector, (element) => element.scrollIntoView({ block: "nearest" }));
    return clickCentre(page, selector);
  }
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
  const { x, y } = await centreOf(page, selector);
  await page.touchscreen.tap(x, y);
}

// «Сохранить страницу с формулами…» in the panel, then the format in the menu it opens.
async function saveFromPanel(page, format, touch) {
  await press(page, '[data-name=formulas] [data-name="savePageWithFormulas"]', touch);
  const entry = `[role=menu]:not([hidden]) [data-name="savePageWithFormulas-${format}"]`;
  await page.waitForSelector(entry);
  await press(page, entry, touch);
}

function utf16Hex(text) {
  return [...text].map((character) => character.charCodeAt(0).toString(16).padStart(4, "0"))
    .join("").toUpperCase();
}

for (const size of sizes) {
  describe(`page with formulas, ${size.name}`, () => {
    let opened;
    let pageWidth;

    before(async () => {
      opened = await openPage();
      await opened.page.setViewport(size.viewport);
      await opened.page.waitForFunction(() => document.querySelector('[data-name="formulas"]') !== null);
      const { page } = opened;
      await press(page, '[data-name="UpDown5"] [data-arrow="up"]', size.touch);
      await afterRedraw(page);
      await page.keyboard.press("F2");
      await page.waitForSelector("[data-name=formulas]:not([hidden]) .formula-line");
      pageWidth = await page.$eval('[data-page="TabSheet2"]', (sheet) => sheet.offsetWidth);
    });

    after(async () => {
      await opened?.browser.close();
    });

    test("the SVG sets the formulas at the page's right as texts and strokes, and draws them", async () => {
      const { page, browser } = opened;
      const saved = await downloadOf(browser, () => saveFromPanel(page, "svg", size.touch));
      assert.equal(saved.name, `${stem}.svg`);
      const svg = saved.bytes.toString("utf8");
      assert.doesNotMatch(svg, /<image|<foreignObject|data:image/, "no picture of anything");
      const shown = await page.evaluate((markup, left) => {
        const root = new DOMParser().parseFromString(markup, "image/svg+xml").documentElement;
        const host = document.createElement("div");
        host.style.cssText = "position: fixed; left: 0; top: 0; visibility: hidden";
        host.append(document.importNode(root, true));
        document.body.append(host);
        const svgElement = host.firstElementChild;
        const right = (element) => element.getBoundingClientRect().left >= left;
        const texts = [...svgElement.querySelectorAll("text")].filter(right).map((t) => t.textContent);
        const strokes = [...svgElement.querySelectorAll("path[stroke]")].filter(right)
          .map((path) => path.getAttribute("d"));
        const result = { width: Number(svgElement.getAttribute("width")), texts, strokes };
        host.remove();
        return result;
      }, svg, pageWidth);
      assert.equal(shown.width, pageWidth + kSheetWidth);
      for (const text of ["A", "=", "U", "c1", "R", "мВ", "G", "МГц", "sin", "вых"]) {
        assert.ok(shown.texts.includes(text), `${text} in ${shown.texts.join(" ")}`);
      }
      assert.ok(shown.strokes.some((d) => d.includes("Q")), "tall parentheses and roots are strokes");

      // Chromium draws the saved file: the sheet has ink where its first line stands.
      const ink = await page.evaluate(async (markup, left) => {
        const picture = new Image();
        picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(markup)}`;
        await picture.decode();
        const canvas = document.createElement("canvas");
        canvas.width = picture.naturalWidth;
        canvas.height = picture.naturalHeight;
        const context = canvas.getContext("2d", { willReadFrequently: true });
        context.drawImage(picture, 0, 0);
        const { data } = context.getImageData(left, 0, canvas.width - left, 60);
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] < 100 && data[i + 1] < 100) dark += 1;
        return dark;
      }, svg, pageWidth);
      assert.ok(ink > 200, `dark pixels in the first line: ${ink}`);
      assert.deepEqual(opened.problems.filter((problem) => !problem.includes("willReadFrequently")), []);
    });

    test("the PDF writes the formulas as glyph outlines marked with their texts", async () => {
      const { page, browser } = opened;
      const saved = await downloadOf(browser, () => saveFromPanel(page, "pdf", size.touch));
      assert.equal(saved.name, `${stem}.pdf`);
      const pdf = saved.bytes.toString("latin1");
      assert.match(pdf, /^%PDF-1\.4\n/);
      assert.match(pdf, /%%EOF\n$/);
      assert.doesNotMatch(pdf, /\/Image|\/Font|\bBT\b/, "no picture and no font: the texts are paths");
      const box = pdf.match(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/).slice(1).map(Number);
      assert.equal(box[0], (pageWidth + kSheetWidth) * 0.75);
      // Each text of the formulas stands as its outlines, filled, at the page's right.
      for (const text of ["A", "c1", "мВ", "МГц", "sin"]) {
        const marked = new RegExp(`/ActualText <FEFF${utf16Hex(text)}> >> BDC\\n[^\\n]*rg\\n` +
          "(-?[\\d.]+) -?[\\d.]+ m\\n[\\s\\S]*?\\nf\\nEMC", "g");
        const places = [...pdf.matchAll(marked)].map((match) => Number(match[1]));
        assert.ok(places.some((x) => x >= pageWidth * 0.75), `${text} at ${places}`);
      }
      const xref = Number(pdf.match(/startxref\n(\d+)\n/)[1]);
      assert.equal(pdf.slice(xref, xref + 4), "xref");
    });

    test("«Печать…» prints the page with the formulas as vectors", async () => {
      const { page } = opened;
      await page.evaluate(() => {
        window.printed = [];
        window.print = () => {
          const sheet = document.querySelector('[data-name="pagePrint"]');
          window.printed.push({ title: document.title, body: document.body.className,
            sheet: sheet?.outerHTML ?? "" });
          window.dispatchEvent(new Event("afterprint"));
        };
      });
      await press(page, '[data-name=formulas] [data-name="printPageWithFormulas"]', size.touch);
      await page.waitForFunction(() => window.printed.length === 1);
      const [print] = await page.evaluate(() => window.printed);
      assert.equal(print.title, stem);
      assert.match(print.body, /printing-page/);
      assert.match(print.sheet, /<svg[^>]*width="\d+"/);
      assert.doesNotMatch(print.sheet, /<image|<img/);
      assert.ok(print.sheet.includes(">мВ</text>"), "the formulas' texts are in the print");
      assert.equal(await page.$('[data-name="pagePrint"]'), null, "the sheet goes once printed");

      // What the printer gets: one sheet without any picture in it.
      await page.evaluate((sheet) => {
        document.body.insertAdjacentHTML("beforeend", sheet);
        document.body.classList.add("printing-page");
      }, print.sheet);
      const printed = Buffer.from(await page.pdf({ preferCSSPageSize: true })).toString("latin1");
      await page.evaluate(() => {
        document.querySelector('[data-name="pagePrint"]').remove();
        document.body.classList.remove("printing-page");
      });
      assert.equal(printed.match(/\/Type\s*\/Page\b/g)?.length, 1, "one sheet");
      assert.doesNotMatch(printed, /\/Subtype\s*\/Image/);
    });
  });
}

describe("page menu", () => {
  let opened;

  before(async () => {
    opened = await openPage();
  });

  after(async () => {
    await opened?.browser.close();
  });

  test("offers the page in each format, with and without the formulas", async () => {
    const { page, browser } = opened;
    const open = async () => {
      await clickCentre(page, '[data-name="Image8"]', { button: "right" });
      await page.waitForSelector("[data-name=chartMenu]:not([hidden])");
    };
    await open();
    assert.deepEqual(await page.$$eval("[data-name=chartMenu] [role=menuitem]", (items) =>
      items.map((item) => item.textContent)), ["Сохранить настройку…", "Открыть настройку…",
      "Сохранить страницу…", "Сохранить страницу с формулами…", "Печать страницы с формулами…",
      "Формулы", "Урок"]);
    await clickCentre(page, '[data-name=chartMenu] [data-name="savePage"]');
    await page.waitForSelector("[data-name=innerMenu]:not([hidden])");
    assert.deepEqual(await page.$$eval("[data-name=innerMenu] [role=menuitem]", (items) =>
      items.map((item) => item.textContent)), ["PNG…", "SVG…", "PDF…"]);
    const plain = await downloadOf(browser, () =>
      clickCentre(page, '[data-name=innerMenu] [data-name="savePage-svg"]'));
    assert.equal(plain.name, "Инвертирующий сумматор.svg");
    const width = await page.$eval('[data-page="TabSheet2"]', (sheet) => sheet.offsetWidth);
    assert.match(plain.bytes.toString("utf8"), new RegExp(`<svg [^>]*width="${width}"`));
    await open();
    await clickCentre(page, '[data-name=chartMenu] [data-name="savePageWithFormulas"]');
    await page.waitForSelector("[data-name=innerMenu]:not([hidden])");
    const png = await downloadOf(browser, () =>
      clickCentre(page, '[data-name=innerMenu] [data-name="savePageWithFormulas-png"]'));
    assert.equal(png.name, `${stem}.png`);
    assert.equal(png.bytes.subarray(1, 4).toString("latin1"), "PNG");
    assert.equal(png.bytes.readUInt32BE(16), (width + kSheetWidth) * 3);
  });
});
