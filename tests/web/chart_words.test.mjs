// What the browser's charts and spinners say and do, against what the desktop's say and do in the
// same steps (tests/pages: accessibility_test.cpp, lab_tools_test.cpp, the spinner's repeat in
// controls): the charts' accessible names and descriptions, the cursor panel's rows and the
// readout at the cursor, and a held arrow's repeat. On a desktop-sized window with the mouse and
// on a phone with touch.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, openPage } from "./browser.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1024, height: 768 } },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];

const output = '[data-name="Chart11"]';

for (const size of sizes) {
  describe(`the charts' words and the spinners' repeat, ${size.name}`, () => {
    let opened;

    before(async () => {
      opened = await openPage();
      await opened.page.setViewport(size.viewport);
      await afterRedraw(opened.page);
    });

    after(async () => {
      await opened?.browser.close();
    });

    async function press(selector) {
      const { page } = opened;
      await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, selector);
      if (size.viewport.hasTouch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
    }

    async function clickArrow(spinner, arrow, times) {
      for (let i = 0; i < times; ++i) await press(`[data-name="${spinner}"] [data-arrow="${arrow}"]`);
      await afterRedraw(opened.page);
    }

    const description = () =>
      opened.page.$eval(output, (chart) => chart.getAttribute("aria-description"));

    test("a chart is named from its titles and described by its curves as on the desktop", async () => {
      const { page } = opened;
      const names = await page.$$eval("[data-name^=Chart]", (charts) =>
        Object.fromEntries(charts.map((chart) => [chart.dataset.name, chart.getAttribute("aria-label")])));
      assert.equal(names.Chart11, "Uвых, мВ от t, мкс");
      assert.equal(names.Chart10, "Uвых, мВ от F, кГц");
      assert.equal(await description(), "Кривых нет");
      // 10 mV at the input and gain 1: the inverted sine swings between -10 and 10 mV.
      await clickArrow("UpDown5", "up", 10);
      assert.equal(await description(), "1 кривая; Uвых(t): 4000 точек, от \u221210 до 10 мВ");
      await clickArrow("UpDown5", "down", 5);
      assert.equal(await description(), "1 кривая; Uвых(t): 4000 точек, от \u22125 до 5 мВ");
    });

    test("the keys put the cursors at the curve's ends and the panel reads as the desktop's", async () => {
      const { page } = opened;
      // From 5 mV up to Uc1 = 20 mV: Uвых(t) = -20 sin(2π t / 1000 µs) mV to 1999.5 µs.
      await clickArrow("UpDown5", "up", 15);
      await page.focus(output);
      await page.keyboard.press("ContextMenu");
      await page.waitForSelector("[role=menu]:not([hidden])");
      await press('[role=menu] [data-name="cursors"]');
      await page.focus(output);
      for (const key of ["KeyA", "Home", "KeyB", "End"]) await page.keyboard.press(key);
      await afterRedraw(page);
      const panel = await page.$eval(`${output} [data-name="cursorReadout"]`, (shown) => ({
        rows: [...shown.querySelectorAll("tr")].map((tr) => [...tr.cells].map((cell) => cell.textContent)),
        span: shown.querySelector(".cursor-span")?.textContent ?? "",
      }));
      assert.deepEqual(panel.rows, [
        ["", "t, мкс", "Uвых(t), мВ"],
        ["A", "0", "0"],
        ["B", "1999.5", "0.0628317"],
        ["Δ", "1999.5", "0.0628317"],
      ]);
      assert.equal(panel.span, "1/|Δt| = 0.500125 кГц");
      assert.equal(await page.$eval(`${output} [data-name="readout"]`, (box) => box.textContent),
        "t = 1999.5 мкс,  Uвых = 0.0628317 мВ");
      await page.keyboard.press("Escape");
    });

    test("a held arrow steps at once, again after 400 ms, then every 60 ms, as the desktop's", async () => {
      const { page } = opened;
      const spinner = '[data-name="UpDown5"]';
      await page.$eval(spinner, (element) => {
        element.scrollIntoView({ block: "center" });
        window.steppedAt = [];
        // The press as the page received it: a busy machine may deliver it late, never the step
        // before it.
        element.addEventListener("pointerdown", () => { window.pressedAt ??= performance.now(); },
          { capture: true });
        new MutationObserver(() => window.steppedAt.push(performance.now()))
          .observe(element, { attributes: true, attributeFilter: ["data-position"] });
      });
      const { x, y } = await centreOf(page, `${spinner} [data-arrow="down"]`);
      if (size.viewport.hasTouch) await page.touchscreen.touchStart(x, y);
      else {
        await page.mouse.move(x, y);
        await page.mouse.down();
      }
      await page.waitForFunction(() => window.steppedAt.length >= 5, { timeout: 10000 });
      if (size.viewport.hasTouch) await page.touchscreen.touchEnd();
      else await page.mouse.up();
      const { times, pressedAt } = await page.evaluate(() =>
        ({ times: window.steppedAt, pressedAt: window.pressedAt }));
      // Timers never come early, however late a busy machine lets them come; a repeat that came
      // late is followed by one on the interval's own beat, so the beats are counted from the
      // first repeat rather than from the one before.
      assert.ok(times[0] - pressedAt < 100, `the first step ${times[0] - pressedAt} ms after the press`);
      assert.ok(times[1] - times[0] >= 395, `the first repeat ${times[1] - times[0]} ms after the step`);
      for (let beat = 1; beat <= 3; ++beat) {
        const since = times[1 + beat] - times[1];
        assert.ok(since >= 55 * beat, `repeat ${beat + 1} came ${since} ms after the first`);
      }
      assert.deepEqual(opened.problems, []);
    });
  });
}
