// The page on a phone and a tablet held upright, driven by touch, and on a desktop-sized window:
// every page fits the screen's width, its texts read at 12 pixels or more and every control takes
// a finger; a held spinner arrow repeats until the finger lifts.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, openPage } from "./browser.mjs";

const touchSizes = [
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } },
  { name: "small phone", viewport: { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
  { name: "phone held sideways", viewport: { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } },
  { name: "tablet upright", viewport: { width: 820, height: 1180, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } },
];

async function openAt(viewport) {
  const opened = await openPage();
  await opened.page.setViewport(viewport);
  await opened.page.reload({ waitUntil: "load" });
  await opened.page.waitForSelector("body[data-core]");
  return opened;
}

async function sheetNames(page) {
  return page.$$eval("[role=tab]", (tabs) => tabs.map((tab) => tab.dataset.name));
}

// The shown page's texts and controls as measured on the screen, in CSS pixels.
function measured(page) {
  return page.evaluate(() => {
    const scale = Number(getComputedStyle(document.documentElement).getPropertyValue("--window-scale"));
    const shownOn = (element) => element.checkVisibility();
    const sheet = document.querySelector(".sheet:not([hidden])");
    const texts = [...document.querySelectorAll("[role=tab]"),
      ...sheet.querySelectorAll(".label, .field, .bit-button, .field-hint")].filter(shownOn)
      .map((element) => ({
        name: element.dataset.name ?? element.dataset.hintFor ?? element.textContent,
        pixels: parseFloat(getComputedStyle(element).fontSize) *
          (element.getBoundingClientRect().height / element.offsetHeight),
      }));
    const targets = [...document.querySelectorAll("[role=tab]"),
      ...sheet.querySelectorAll(".field, .arrow, .bit-button")].filter(shownOn)
      .map((element) => {
        const box = element.getBoundingClientRect();
        const owner = element.closest("[data-name]");
        return { name: `${owner?.dataset.name} ${element.dataset.arrow ?? ""}`, width: box.width, height: box.height };
      });
    const charts = [...sheet.querySelectorAll(".chart")].map((chart) => chart.getBoundingClientRect())
      .map((box) => ({ left: box.left, right: box.right, height: box.height }));
    return {
      scrollWidth: document.documentElement.scrollWidth,
      clientWidth: document.documentElement.clientWidth,
      stacked: document.documentElement.classList.contains("stacked"),
      // The charts draw their axis labels in 11-pixel type, which the window's scale enlarges.
      chartLabelPixels: 11 * scale,
      texts,
      targets,
      charts,
    };
  });
}

for (const size of touchSizes) {
  describe(`on a ${size.name} (${size.viewport.width}×${size.viewport.height}, touch)`, () => {
    let opened;
    before(async () => {
      opened = await openAt(size.viewport);
    });
    after(async () => {
      await opened?.browser.close();
    });

    test("every page stacks within the screen's width, texts at 12 px and targets at 40×40", async () => {
      const { page } = opened;
      for (const sheet of await sheetNames(page)) {
        await page.tap(`[role=tab][data-name="${sheet}"]`);
        await afterRedraw(page);
        const shown = await measured(page);
        assert.ok(shown.stacked, `${sheet} stacked`);
        assert.ok(shown.scrollWidth <= shown.clientWidth, `${sheet}: scrolls sideways (${shown.scrollWidth})`);
        assert.ok(shown.chartLabelPixels >= 12, `${sheet}: chart labels at ${shown.chartLabelPixels}`);
        for (const text of shown.texts) {
          assert.ok(text.pixels >= 12, `${sheet} ${text.name}: text at ${text.pixels.toFixed(2)} px`);
        }
        for (const target of shown.targets) {
          assert.ok(target.width >= 40 && target.height >= 40,
            `${sheet} ${target.name}: ${target.width.toFixed(1)}×${target.height.toFixed(1)}`);
        }
        for (const chart of shown.charts) {
          assert.ok(chart.left >= 0 && chart.right <= shown.clientWidth, `${sheet}: chart off the screen`);
          assert.ok(chart.height <= size.viewport.height, `${sheet}: a chart taller than the screen`);
        }
      }
    });

    test("a spinner arrow held by a finger repeats until the finger lifts", async () => {
      const { page } = opened;
      await page.tap('[role=tab][data-name="TabSheet2"]');
      const arrow = '[data-name="UpDown5"] [data-arrow="up"]';
      await page.$eval(arrow, (element) => element.scrollIntoView({ block: "center" }));
      const box = await (await page.$(arrow)).boundingBox();
      const start = Number(await page.$eval('[data-name="MaskEdit20"]', (input) => input.value));
      await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForFunction((from) =>
        Number(document.querySelector('[data-name="MaskEdit20"]').value) >= from + 4, {}, start);
      await page.touchscreen.touchEnd();
      const lifted = Number(await page.$eval('[data-name="MaskEdit20"]', (input) => input.value));
      // Two frames after the lift the count stands still.
      await afterRedraw(page);
      await afterRedraw(page);
      const later = Number(await page.$eval('[data-name="MaskEdit20"]', (input) => input.value));
      assert.ok(lifted - start >= 4);
      assert.ok(later - lifted <= 1, `went on after the lift: ${lifted} → ${later}`);
    });
  });
}

describe("on a desktop-sized window", () => {
  let opened;
  before(async () => {
    opened = await openAt({ width: 1280, height: 800 });
  });
  after(async () => {
    await opened?.browser.close();
  });

  test("the window as it is, scaled whole, with its controls where the window has them", async () => {
    const { page } = opened;
    const shown = await page.evaluate(() => {
      const stage = document.querySelector("[data-name=Form1]");
      const field = document.querySelector("[data-name=MaskEdit17]");
      return {
        stacked: document.documentElement.classList.contains("stacked"),
        width: stage.offsetWidth,
        height: stage.offsetHeight,
        field: { left: field.offsetLeft, top: field.offsetTop, width: field.offsetWidth },
        scrollWidth: document.documentElement.scrollWidth,
        clientWidth: document.documentElement.clientWidth,
      };
    });
    assert.equal(shown.stacked, false);
    assert.deepEqual([shown.width, shown.height], [782, 542]);
    assert.deepEqual(shown.field, { left: 480, top: 360, width: 25 });
    assert.ok(shown.scrollWidth <= shown.clientWidth);
  });
});

describe("on a tablet held sideways (1180×820, touch)", () => {
  let opened;
  before(async () => {
    opened = await openAt({ width: 1180, height: 820, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  });
  after(async () => {
    await opened?.browser.close();
  });

  test("the window as it is, scaled to fill the screen's height", async () => {
    const shown = await opened.page.evaluate(() => {
      const box = document.querySelector("[data-name=Form1]").getBoundingClientRect();
      return { stacked: document.documentElement.classList.contains("stacked"), width: box.width,
        height: box.height, screen: { width: innerWidth, height: innerHeight } };
    });
    assert.equal(shown.stacked, false);
    assert.ok(Math.abs(shown.width / shown.height - 782 / 542) < 0.01);
    assert.ok(shown.height >= shown.screen.height - 16.5 && shown.width <= shown.screen.width);
  });
});

describe("a tablet held sideways under a finger", () => {
  let opened;
  before(async () => {
    opened = await openAt({ width: 1180, height: 820, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  });
  after(async () => {
    await opened?.browser.close();
  });

  // The window's rows stand 40 page pixels apart: each arrow takes a fingertip up to the next
  // row's, 40 screen pixels wide at this scale, and a tap just beside it steps it.
  test("a spinner arrow answers a tap beside it, not only on its small face", async () => {
    const { page } = opened;
    const arrow = await (await page.$('[data-name="UpDown5"] [data-arrow="up"]')).boundingBox();
    const field = () => page.$eval('[data-name="MaskEdit20"]', (input) => Number(input.value));
    const before = await field();
    await page.touchscreen.tap(arrow.x + arrow.width + 10, arrow.y - 8);
    assert.equal(await field(), before + 1);
    const down = await (await page.$('[data-name="UpDown5"] [data-arrow="down"]')).boundingBox();
    await page.touchscreen.tap(down.x + down.width + 10, down.y + down.height + 8);
    assert.equal(await field(), before);
    const reach = await page.$eval('[data-name="UpDown5"] [data-arrow="up"]', (element) => {
      const box = element.getBoundingClientRect();
      const grip = getComputedStyle(element, "::before");
      const scale = box.width / element.offsetWidth;
      return (element.offsetWidth - parseFloat(grip.left) - parseFloat(grip.right)) * scale;
    });
    assert.ok(reach >= 40, `${reach} px wide`);
  });
});
