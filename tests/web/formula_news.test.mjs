// What a screen reader hears from the formula panel after a run, desktop-sized with a mouse and
// phone-sized with touch: a spinner click tells exactly the results it changed, an arrow held down
// tells once where it ended rather than at every repeat, and a lesson's hidden value is never told.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, fieldText, openPage } from "./browser.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1280, height: 800 } },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];

const kUc1Up = '[data-name="UpDown5"] [data-arrow="up"]';

// R hidden at 37 кОм with Uc1 = 2 мВ: A = 74 мВ, G = 37 and fср would give it away.
const kHiddenR = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  "curves = TabSheet2",
  'MaskEdit17 = "37"',
  "UpDown2 = 37",
  'MaskEdit20 = "2"',
  "UpDown5 = 2",
  'lesson = "Скрытое R"',
  "hide = MaskEdit17",
  "",
].join("\n");

// Every text the panel's status region is given from now on, in order.
function listen(page) {
  return page.evaluate(() => {
    window.heardNews = [];
    if (window.newsObserved) return;
    window.newsObserved = true;
    const news = document.querySelector("[data-name=formulas] [role=status]");
    new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.addedNodes) window.heardNews.push(node.textContent);
      }
    }).observe(news, { childList: true, characterData: true, subtree: true });
  });
}

// What was told since `listen`, once the page has settled into its next frames.
async function heard(page) {
  await afterRedraw(page);
  return page.evaluate(() => window.heardNews);
}

for (const size of sizes) {
  describe(`formula news, ${size.name}`, () => {
    let opened;
    const touch = size.viewport.hasTouch === true;

    before(async () => {
      opened = await openPage();
      await opened.page.setViewport(size.viewport);
      await opened.page.waitForFunction(() => document.querySelector("[data-name=formulas]") !== null);
      await opened.page.keyboard.press("F2");
      await opened.page.waitForFunction(() => !document.querySelector("[data-name=formulas]").hidden);
    });

    after(async () => {
      await opened?.browser.close();
    });

    // A finger scrolls the arrow up, clear of a panel below the page, before it touches it.
    async function arrowCentre(selector) {
      const { page } = opened;
      await page.$eval(selector, (element, block) => element.scrollIntoView({ block }),
        touch ? "start" : "center");
      return centreOf(page, selector);
    }

    async function press(selector) {
      const { x, y } = await arrowCentre(selector);
      if (touch) await opened.page.touchscreen.tap(x, y);
      else await opened.page.mouse.click(x, y);
    }

    // Held until the spinner has stepped `steps` times more, then let go.
    async function hold(selector, steps) {
      const { page } = opened;
      const start = Number(await fieldText(page, "MaskEdit20"));
      const { x, y } = await arrowCentre(selector);
      if (touch) await page.touchscreen.touchStart(x, y);
      else {
        await page.mouse.move(x, y);
        await page.mouse.down();
      }
      await page.waitForFunction((from, count) =>
        Number(document.querySelector('[data-name="MaskEdit20"]').value) >= from + count, {}, start, steps);
      if (touch) await page.touchscreen.touchEnd();
      else await page.mouse.up();
    }

    test("a spinner click tells exactly the results it changed, and nothing else", async () => {
      const { page } = opened;
      await press(kUc1Up);
      await listen(page);
      // Uc1 from 1 to 2 мВ at R = 1 кОм: the amplitude doubles, the gain stays 1.
      await press(kUc1Up);
      assert.deepEqual(await heard(page), ["A = 2 мВ"]);
      await press('[data-name="UpDown5"] [data-arrow="down"]');
      assert.deepEqual(await heard(page), ["A = 2 мВ", "A = 1 мВ"]);
      assert.deepEqual(opened.problems, []);
    });

    test("an arrow held down tells the press, then once where it ended", async () => {
      const { page } = opened;
      await listen(page);
      await hold(kUc1Up, 5);
      const told = await heard(page);
      const uc1 = await fieldText(page, "MaskEdit20");
      assert.deepEqual(told, ["A = 2 мВ", `A = ${uc1} мВ`]);
    });

    test("an Up key held on the spinner tells once where it ended", async () => {
      const { page } = opened;
      await page.focus('[data-name="UpDown5"]');
      await listen(page);
      const start = Number(await fieldText(page, "MaskEdit20"));
      for (let i = 0; i < 5; ++i) await page.keyboard.down("ArrowUp");
      await page.keyboard.up("ArrowUp");
      assert.equal(Number(await fieldText(page, "MaskEdit20")), start + 5);
      assert.deepEqual(await heard(page), [`A = ${start + 1} мВ`, `A = ${start + 5} мВ`]);
    });

    test("a lesson's hidden value is not told, nor what would give it back", async () => {
      const { page } = opened;
      await page.evaluate((hash) => {
        location.hash = hash;
      }, `#lesson=${Buffer.from(kHiddenR, "utf8").toString("base64url")}`);
      await page.waitForFunction(() => !document.querySelector('[data-name="LessonPanel"]').hidden);
      await listen(page);
      await press(kUc1Up);
      await press(kUc1Up);
      assert.equal(await fieldText(page, "MaskEdit20"), "4");
      const lines = await page.$$eval("[data-name=formulas] .formula-line",
        (items) => items.map((item) => item.getAttribute("aria-label")));
      assert.ok(lines[0].endsWith("·? = ?"), lines[0]);
      assert.deepEqual(await heard(page), []);
      assert.deepEqual(opened.problems, []);
    });
  });
}
