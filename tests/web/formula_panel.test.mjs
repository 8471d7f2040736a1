// The formula panel as a person meets it, on a desktop-sized window and on a phone held upright:
// opened by F2 or a chart's menu, drawn as MathML, following a spinner click and the page, and
// linked to the fields its quantities come from.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage } from "./browser.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1280, height: 800 }, side: "right" },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, side: "below" },
];

const kUc1Up = '[data-name="UpDown5"] [data-arrow="up"]';

// What the panel shows: its side, its lines' accessible names and how their MathML was made.
function panelState(page) {
  return page.evaluate(() => {
    const panel = document.querySelector("[data-name=formulas]");
    const lines = [...panel.querySelectorAll(".formula-line")];
    return {
      hidden: panel.hidden,
      side: panel.dataset.side,
      caption: panel.querySelector(".formula-page").textContent,
      names: lines.map((line) => line.getAttribute("aria-label")),
      mathml: lines.every((line) => line.childElementCount > 0 && [...line.children].every(
        (part) => part.namespaceURI === "http://www.w3.org/1998/Math/MathML")),
      fractions: panel.querySelectorAll("mfrac").length,
      roots: panel.querySelectorAll("msqrt").length,
    };
  });
}

async function tapOrClick(page, selector, touch) {
  if (!touch) return clickCentre(page, selector);
  // A finger scrolls the control up, clear of a panel below the page, before it taps.
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "start" }));
  const { x, y } = await centreOf(page, selector);
  await page.touchscreen.tap(x, y);
}

for (const size of sizes) {
  describe(`formula panel, ${size.name}`, () => {
    let opened;

    before(async () => {
      opened = await openPage();
      // A phone's viewport reloads the page: its panel is there again once the page is built.
      await opened.page.setViewport(size.viewport);
      await opened.page.waitForFunction(() => document.querySelector('[data-name="formulas"]') !== null);
    });

    after(async () => {
      await opened?.browser.close();
    });

    test("F2 shows the page's lines as MathML, beside or below the window", async () => {
      const { page } = opened;
      assert.equal((await panelState(page)).hidden, true);
      await page.keyboard.press("F2");
      await afterRedraw(page);
      const state = await panelState(page);
      assert.equal(state.hidden, false);
      assert.equal(state.side, size.side);
      assert.equal(state.caption, "Инвертирующий сумматор");
      assert.ok(state.names.length >= 5, state.names.join("\n"));
      assert.ok(state.names[0].startsWith("A = (Uc1/R1 + Uc2/R2)·R"), state.names[0]);
      assert.equal(state.mathml, true);
      assert.ok(state.fractions >= 3 && state.roots >= 1);
      // The window and the panel do not cover one another; a page taller than the screen scrolls
      // until its end stands above the panel.
      const boxes = await page.evaluate(() => {
        window.scrollTo(0, document.documentElement.scrollHeight);
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        return { window: box("[data-name=Form1]"), panel: box("[data-name=formulas]") };
      });
      if (size.side === "right") assert.ok(boxes.window.right <= boxes.panel.left + 1, JSON.stringify(boxes));
      else assert.ok(boxes.window.bottom <= boxes.panel.top + 1, JSON.stringify(boxes));
      assert.deepEqual(opened.problems, []);
    });

    test("a spinner click changes the substituted values and the result", async () => {
      const { page } = opened;
      await tapOrClick(page, kUc1Up, size.viewport.hasTouch);
      await afterRedraw(page);
      assert.match((await panelState(page)).names[0], /= 1 мВ$/);
      await tapOrClick(page, kUc1Up, size.viewport.hasTouch);
      await afterRedraw(page);
      const names = (await panelState(page)).names;
      assert.match(names[0], /= \(2\/1 \+ 0\/1\)·1 = 2 мВ$/);
      assert.equal(await page.$eval(".formula-news", (news) => news.textContent.includes("2 мВ")), true);
    });

    test("pointing at a quantity marks its field; focusing a field marks its symbols", async () => {
      const { page } = opened;
      await page.hover('[data-name=formulas] .formula-line [data-source="MaskEdit20"]');
      assert.equal(await page.$eval('[data-name="MaskEdit20"]',
        (field) => field.classList.contains("formula-source")), true);
      await page.focus('[data-name="MaskEdit17"]');
      const marked = await page.$$eval(".formula-marked", (symbols) =>
        symbols.map((symbol) => symbol.getAttribute("data-source")));
      assert.ok(marked.length >= 1);
      assert.ok(marked.every((source) => source === "MaskEdit17"), marked.join());
    });

    test("the panel follows the page", async () => {
      const { page } = opened;
      await tapOrClick(page, '[role=tab][data-name="TabSheet3"]', size.viewport.hasTouch);
      await afterRedraw(page);
      assert.equal((await panelState(page)).caption, "Компаратор");
      await tapOrClick(page, '[role=tab][data-name="TabSheet2"]', size.viewport.hasTouch);
      await afterRedraw(page);
      assert.match((await panelState(page)).names[0], /= 2 мВ$/);
    });
  });
}

describe("formula panel from a chart's menu", () => {
  let opened;

  before(async () => {
    opened = await openPage();
  });

  after(async () => {
    await opened?.browser.close();
  });

  test("«Формулы» in the chart's menu opens the panel", async () => {
    const { page } = opened;
    await clickCentre(page, '[data-name="Chart11"]', { button: "right" });
    const caption = await page.$eval('[data-name=chartMenu] [data-name="formulas"]',
      (item) => item.textContent);
    assert.equal(caption, "Формулы");
    await clickCentre(page, '[data-name=chartMenu] [data-name="formulas"]');
    assert.equal(await page.$eval("[data-name=formulas]", (panel) => panel.hidden), false);
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval("[data-name=formulas]", (panel) => panel.hidden), true);
  });
});
