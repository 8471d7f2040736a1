// One quantity of a formula line at a time, on a desktop-sized window and on a phone held
// upright: Tab reaches the line, the arrows walk its quantities, each named with its value and
// marking the field it comes from; the panel says what the lab's words say.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage } from "./browser.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1280, height: 800 }, touch: false },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, touch: true },
];

// The focused element: the source it stands for, its name, its focus mark, and which fields of
// the page are marked.
function focused(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    const style = getComputedStyle(active);
    return {
      line: active.classList.contains("formula-line"),
      source: active.getAttribute("data-source"),
      name: active.getAttribute("aria-label"),
      role: active.getAttribute("role"),
      mark: style.outlineStyle !== "none" && style.outlineWidth !== "0px",
      marked: [...document.querySelectorAll(".formula-source")].map((element) => element.dataset.name),
    };
  });
}

// A finger taps, a mouse clicks; either scrolls to the control first, as the panel may stand
// below the page.
async function press(page, selector, touch) {
  await page.$eval(selector, (element) => element.scrollIntoView({ block: "nearest" }));
  if (!touch) return clickCentre(page, selector);
  const { x, y } = await centreOf(page, selector);
  await page.touchscreen.tap(x, y);
}

for (const size of sizes) {
  describe(`formula quantities, ${size.name}`, () => {
    let opened;

    before(async () => {
      opened = await openPage();
      await opened.page.setViewport(size.viewport);
      await opened.page.waitForFunction(() => document.querySelector('[data-name="formulas"]') !== null);
      await press(opened.page, '[data-name="UpDown5"] [data-arrow="up"]', size.touch);
      await afterRedraw(opened.page);
      await opened.page.keyboard.press("F2");
      await opened.page.waitForSelector("[data-name=formulas]:not([hidden]) .formula-line");
    });

    after(async () => {
      await opened?.browser.close();
    });

    test("the arrows walk a line's quantities, each named and marking its field", async () => {
      const { page } = opened;
      let now = await focused(page);
      assert.equal(now.line, true, "F2 gives the first line the focus");
      assert.match(now.name, /^A = \(Uc1\/R1 \+ Uc2\/R2\)·R/);
      const walked = [];
      for (let step = 0; step < 5; ++step) {
        await page.keyboard.press("ArrowRight");
        now = await focused(page);
        walked.push(now.name);
        assert.equal(now.role, "img");
        assert.equal(now.mark, true, `${now.name} shows a focus mark`);
        assert.deepEqual(now.marked, [now.source], `${now.name} marks its field`);
      }
      assert.deepEqual(walked, ["Uc1 = 1 мВ", "R1 = 1 кОм", "Uc2 = 0 мВ", "R2 = 1 кОм", "R = 1 кОм"]);
      await page.keyboard.press("ArrowLeft");
      assert.equal((await focused(page)).name, "R2 = 1 кОм");
      await page.keyboard.press("Home");
      assert.equal((await focused(page)).source, "MaskEdit20");
      await page.keyboard.press("End");
      const last = await focused(page);
      assert.equal(last.name, "R = 1 кОм", "the value 1 in the substituted part is R's");
      await page.keyboard.press("Escape");
      now = await focused(page);
      assert.equal(now.line, true, "Escape takes the focus back to the line");
      const sources = await page.$eval(".formula-line", (line) => line.dataset.sources.split(" "));
      assert.deepEqual(now.marked.sort(), sources.sort(), "the focused line marks all its fields");
      await page.keyboard.press("ArrowDown");
      now = await focused(page);
      assert.equal(now.line, true);
      assert.match(now.name, /^G = /);
      assert.equal(await page.$eval("[data-name=formulas]", (panel) => panel.hidden), false);
    });

    test("a click or a tap gives a quantity the focus; a spinner click renames it", async () => {
      const { page } = opened;
      const first = '[data-name=formulas] .formula-line [data-source="MaskEdit20"]';
      await page.$eval(first, (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, first);
      if (size.touch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
      const now = await focused(page);
      assert.equal(now.name, "Uc1 = 1 мВ");
      assert.deepEqual(now.marked, ["MaskEdit20"]);
      const spinner = '[data-name="UpDown5"] [data-arrow="up"]';
      await page.$eval(spinner, (element) => element.scrollIntoView({ block: "center" }));
      const arrow = await centreOf(page, spinner);
      if (size.touch) await page.touchscreen.tap(arrow.x, arrow.y);
      else await page.mouse.click(arrow.x, arrow.y);
      await afterRedraw(page);
      assert.equal(await page.$eval(first, (element) => element.getAttribute("aria-label")), "Uc1 = 2 мВ");
    });

    test("the panel's words are the lab's", async () => {
      const { page } = opened;
      const shown = await page.evaluate(() => {
        const panel = document.querySelector("[data-name=formulas]");
        const text = (name) => panel.querySelector(`[data-name="${name}"]`).textContent;
        return {
          name: panel.getAttribute("aria-label"),
          title: panel.querySelector("h2").textContent,
          buttons: ["close", "copyLatex", "copyMathML", "savePageWithFormulas", "printPageWithFormulas"]
            .map(text),
          printName: panel.querySelector('[data-name="printPageWithFormulas"]').getAttribute("aria-label"),
          lines: panel.querySelector(".formula-lines").getAttribute("aria-label"),
        };
      });
      assert.deepEqual(shown, {
        name: "Формулы", title: "Формулы",
        buttons: ["Закрыть", "Копировать как LaTeX", "Копировать как MathML",
          "Сохранить страницу с формулами…", "Печать…"],
        printName: "Печать страницы с формулами", lines: "Строки формул",
      });
      await press(page, '[data-name=formulas] [data-name="copyLatex"]', size.touch);
      await page.waitForFunction(() => /LaTeX|скопировать/.test(document.querySelector(".formula-news").textContent));
      assert.match(await page.$eval(".formula-news", (news) => news.textContent),
        /^(Формулы скопированы как LaTeX|Не удалось скопировать формулы)$/);
    });
  });
}
