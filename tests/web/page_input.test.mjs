// The pages driven with the real mouse and keyboard: a spinner's arrow, typing into a field, a
// fault's message box, a held arrow, the keys that step the pages, and the order of Tab.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  afterRedraw, canvasPixels, centreOf, clickCentre, fieldText, openPage, shownPage,
} from "./browser.mjs";

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

async function showTab(page, sheet) {
  await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
  assert.equal(await shownPage(page), sheet);
}

// Everything typed replaces the field's whole text.
async function retype(page, field, text) {
  await clickCentre(page, `[data-name="${field}"]`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

describe("a person at the pages", () => {
  test("one click on Uc1's up arrow draws the summator's output curve in red", async () => {
    const { page } = opened;
    assert.equal(await shownPage(page), "TabSheet2");
    const chart = '[data-name="Chart11"] canvas';
    await afterRedraw(page);
    assert.equal((await canvasPixels(page, chart)).red, 0, "no curve before the first click");
    await clickCentre(page, '[data-name="UpDown5"] [data-arrow="up"]');
    await afterRedraw(page);
    assert.equal(await fieldText(page, "MaskEdit20"), "1");
    assert.ok((await canvasPixels(page, chart)).red > 50, "the output curve is drawn");
  });

  test("an arrow held down steps again and again until let go", async () => {
    const { page } = opened;
    const start = Number(await fieldText(page, "MaskEdit17"));
    const { x, y } = await centreOf(page, '[data-name="UpDown2"] [data-arrow="up"]');
    await page.mouse.move(x, y);
    // Held until six repeats have come, however loaded the machine, and judged against the time
    // it was really held: one step at the press, then one every 60 ms from 400 ms on.
    const pressed = Date.now();
    await page.mouse.down();
    await page.waitForFunction(
      (from) => Number(document.querySelector('[data-name="MaskEdit17"]').value) >= from + 7,
      { polling: "raf" }, start);
    await page.mouse.up();
    const heldMs = Date.now() - pressed;
    const held = Number(await fieldText(page, "MaskEdit17"));
    await new Promise((done) => setTimeout(done, 200));
    assert.equal(Number(await fieldText(page, "MaskEdit17")), held, "no step after the release");
    const mostSteps = 2 + Math.floor(Math.max(0, heldMs - 400) / 60);
    assert.ok(held - start <= mostSteps, `${start} went to ${held} in ${heldMs} ms: it sped up`);
  });

  test("Up and Down in a field click its spinner's arrows", async () => {
    const { page } = opened;
    await clickCentre(page, '[data-name="MaskEdit21"]');
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowDown");
    assert.equal(await fieldText(page, "MaskEdit21"), "1");
  });

  test("typing in the middle of a field keeps the caret where it is", async () => {
    const { page } = opened;
    await retype(page, "MaskEdit22", "12");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.type("3");
    assert.equal(await fieldText(page, "MaskEdit22"), "132");
  });

  test("typing a frequency on the comparator's page redraws its curves", async () => {
    const { page } = opened;
    await showTab(page, "TabSheet3");
    for (let i = 0; i < 5; ++i) await clickCentre(page, '[data-name="UpDown8"] [data-arrow="up"]');
    await afterRedraw(page);
    const chart = '[data-name="Chart13"] canvas';
    const before = await canvasPixels(page, chart);
    await retype(page, "MaskEdit25", "2.5");
    await afterRedraw(page);
    assert.equal(await fieldText(page, "MaskEdit25"), "2.5");
    assert.notEqual((await canvasPixels(page, chart)).sum, before.sum);
  });

  test("a text the routine refuses describes the field until it is put right", async () => {
    const { page } = opened;
    const description = () =>
      page.$eval('[data-name="MaskEdit25"]', (input) => {
        const by = input.getAttribute("aria-describedby");
        return by ? document.getElementById(by)?.textContent ?? null : null;
      });
    assert.equal(await description(), null);
    // 0.0001 kHz in 1 us steps: twenty million points, over the budget.
    const refusal = "слишком много точек: 20 000 001 (не больше 2 000 000)";
    await retype(page, "MaskEdit25", "1e-4");
    assert.equal(await description(), refusal);
    // Below the refusal the tooltip has the whole text where the field cuts it.
    const title = await page.$eval('[data-name="MaskEdit25"]', (input) => input.title);
    assert.equal(title.split("\n")[0], refusal);
    await retype(page, "MaskEdit25", "2.5");
    assert.equal(await description(), null);
  });

  test("a number beyond the double range brings the fault's message box, closed by OK", async () => {
    const { page } = opened;
    await retype(page, "MaskEdit25", "1e400");
    await page.waitForSelector("dialog[role=alertdialog][open]", { timeout: 5000 });
    const shown = await page.$eval("dialog[role=alertdialog][open]", (dialog) => ({
      title: dialog.querySelector(".message-title").textContent,
      explanation: dialog.querySelector(".message-text").textContent,
      text: dialog.querySelector(".message-standard-line").textContent,
    }));
    assert.equal(shown.title, "Ошибка");
    assert.match(shown.explanation, /[а-яё]{3}/i);
    assert.equal(shown.text, "Floating point overflow");
    await clickCentre(page, "dialog[role=alertdialog][open] button");
    assert.equal(await page.$("dialog[role=alertdialog][open]"), null);
    assert.equal(await fieldText(page, "MaskEdit25"), "1e400");
  });

  test("an emptied frequency brings the division by zero's box; typing on after OK redraws", async () => {
    const { page } = opened;
    await retype(page, "MaskEdit25", "2.5");
    await afterRedraw(page);
    const chart = '[data-name="Chart12"] canvas';
    const drawn = await canvasPixels(page, chart);
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    await page.waitForSelector("dialog[role=alertdialog][open]", { timeout: 5000 });
    const text = await page.$eval("dialog[role=alertdialog][open] .message-standard-line",
      (line) => line.textContent);
    assert.equal(text, "Floating point division by zero");
    await clickCentre(page, "dialog[role=alertdialog][open] button");
    assert.equal(await page.$("dialog[role=alertdialog][open]"), null);
    assert.equal(await fieldText(page, "MaskEdit25"), "");
    await afterRedraw(page);
    const cleared = await canvasPixels(page, chart);
    assert.notEqual(cleared.sum, drawn.sum, "the input curve is gone");
    // The student goes on typing where they were, without a click on the field.
    await page.keyboard.type("2.5");
    assert.equal(await fieldText(page, "MaskEdit25"), "2.5");
    await afterRedraw(page);
    assert.equal(await page.$("dialog[role=alertdialog][open]"), null);
    assert.equal((await canvasPixels(page, chart)).sum, drawn.sum, "drawn again as before");
  });

  test("two faults of one click show one after another, each closed by OK", async () => {
    const { page } = opened;
    await showTab(page, "TabSheet7");
    const start = await fieldText(page, "MaskEdit11");
    const open = "dialog[role=alertdialog][open]";
    const shown = () =>
      page.$eval(open, (dialog) => dialog.querySelector(".message-standard-line").textContent);
    // The field's own change runs the routine, which faults at the last key.
    await retype(page, "MaskEdit11", "1e400");
    assert.equal(await shown(), "Floating point overflow");
    await clickCentre(page, `${open} button`);
    assert.equal(await page.$(open), null);
    // The click runs the routine twice: for the stepped field's change, then for itself.
    await clickCentre(page, '[data-name="UpDown29"] [data-arrow="up"]');
    assert.equal(await fieldText(page, "MaskEdit10"), "100");
    assert.equal(await shown(), "Floating point overflow");
    await clickCentre(page, `${open} button`);
    assert.equal(await shown(), "Floating point overflow", "the second fault follows");
    await page.keyboard.press("Enter");
    assert.equal(await page.$(open), null);
    await retype(page, "MaskEdit11", start);
  });

  test("Ctrl+PageDown and Alt+PageUp step the pages; Alt+arrows are left to the browser", async () => {
    const { page } = opened;
    await showTab(page, "TabSheet2");
    await page.keyboard.down("Control");
    await page.keyboard.press("PageDown");
    await page.keyboard.up("Control");
    assert.equal(await shownPage(page), "TabSheet3");
    await page.keyboard.down("Control");
    await page.keyboard.press("PageUp");
    await page.keyboard.press("PageUp");
    await page.keyboard.up("Control");
    assert.equal(await shownPage(page), "TabSheet9");
    await page.keyboard.down("Alt");
    await page.keyboard.press("PageDown");
    await page.keyboard.up("Alt");
    assert.equal(await shownPage(page), "TabSheet2");
    await page.keyboard.down("Alt");
    await page.keyboard.press("PageUp");
    await page.keyboard.up("Alt");
    assert.equal(await shownPage(page), "TabSheet9");
    // The browser's history keys: the page neither steps nor keeps them from the browser.
    const kept = await page.evaluate(() => new Promise((done) => {
      document.addEventListener("keydown", (event) => done(event.defaultPrevented), { once: true });
      document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowLeft", altKey: true,
        bubbles: true, cancelable: true }));
    }));
    assert.equal(kept, false);
    assert.equal(await shownPage(page), "TabSheet9");
    await showTab(page, "TabSheet2");
  });

  test("The tab row's arrows wrap, Home and End take the first and the last tab", async () => {
    const { page } = opened;
    await showTab(page, "TabSheet2");
    const steps = [
      ["ArrowRight", "TabSheet3"], ["End", "TabSheet11"], ["ArrowRight", "TabSheet4"],
      ["ArrowLeft", "TabSheet11"], ["Home", "TabSheet4"], ["ArrowLeft", "TabSheet11"],
    ];
    for (const [key, sheet] of steps) {
      await page.keyboard.press(key);
      assert.equal(await shownPage(page), sheet, key);
      const focused = await page.evaluate(() => document.activeElement?.dataset.name);
      assert.equal(focused, sheet, `${key} leaves the focus on the shown tab`);
      const visible = await page.$eval(`[data-page="${sheet}"]`, (sheet) => !sheet.hidden);
      assert.ok(visible, `${sheet} shown`);
    }
    await showTab(page, "TabSheet2");
  });

  test("Tab visits the summator's controls in the page's tab order", async () => {
    const { page } = opened;
    await clickCentre(page, '[data-name="MaskEdit17"]');
    const visited = ["MaskEdit17"];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => document.activeElement?.dataset.name));
    }
    assert.deepEqual(visited, ["MaskEdit17", "MaskEdit18", "UpDown2", "UpDown3", "MaskEdit19"]);
  });

  test("Up and Down on a focused spinner click its arrows", async () => {
    const { page } = opened;
    await clickCentre(page, '[data-name="MaskEdit18"]');
    await page.keyboard.press("Tab");
    const before = Number(await fieldText(page, "MaskEdit17"));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowDown");
    assert.equal(Number(await fieldText(page, "MaskEdit17")), before + 1);
  });

  test("the controls are named for a screen reader", async () => {
    const { page } = opened;
    const named = await page.evaluate(() => ({
      chart: document.querySelector('[data-name="Chart11"]').getAttribute("role"),
      up: document.querySelector('[data-name="UpDown5"] [data-arrow="up"]').getAttribute("aria-label"),
      down: document.querySelector('[data-name="UpDown5"] [data-arrow="down"]').getAttribute("aria-label"),
      field: document.querySelector('[data-name="MaskEdit20"]').getAttribute("aria-label"),
    }));
    assert.equal(named.chart, "img");
    assert.ok(named.field.length > 0);
    assert.equal(named.up, `больше ${named.field}`);
    assert.equal(named.down, `меньше ${named.field}`);
  });

  test("asked for nothing beyond its own file and reported no error all along", () => {
    const { url, requests, problems } = opened;
    assert.deepEqual(requests, [url]);
    assert.deepEqual(problems, []);
  });
});
