// «Измерения…» chosen from a chart's menu takes the keyboard, also when the dialog is already open
// and the keyboard elsewhere, so that Escape closes it; the keyboard then goes back to the chart.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { centreOf, clickCentre, openWithSummatorCurve } from "./browser.mjs";

const chart = '[data-name="Chart11"]';
const dialog = 'dialog[data-name="measurements"]';
let opened;

before(async () => {
  opened = await openWithSummatorCurve();
});

after(async () => {
  await opened?.browser.close();
});

// A right click on the chart, then a click on the menu's entry.
async function chooseMeasurements(page) {
  const { x, y } = await centreOf(page, chart);
  await page.mouse.click(x, y, { button: "right" });
  await page.waitForSelector("[role=menu]:not([hidden])");
  await clickCentre(page, '[role=menu] [data-name="measurements"]');
  await page.waitForSelector(`${dialog}[open]`);
}

const focusInDialog = (page) =>
  page.$eval(dialog, (element) => element.contains(document.activeElement));
const dialogOpen = (page) => page.$eval(dialog, (element) => element.open);
const focusedName = (page) => page.evaluate(() => document.activeElement?.dataset?.name ?? null);

test("the measurements dialog takes the keyboard and Escape closes it", async () => {
  const { page } = opened;
  const steps = [
    { what: "first opening", step: "open" },
    { what: "Escape", step: "escape" },
    { what: "opened again", step: "open" },
    { what: "a field clicked while it is open", step: "field" },
    { what: "opened while open", step: "open" },
    { what: "Escape again", step: "escape" },
  ];
  for (const { what, step } of steps) {
    if (step === "open") {
      await chooseMeasurements(page);
      assert.equal(await focusInDialog(page), true, `${what}: the dialog has no keyboard`);
    } else if (step === "escape") {
      await page.keyboard.press("Escape");
      assert.equal(await dialogOpen(page), false, `${what}: Escape left it open`);
      assert.equal(await focusedName(page), "Chart11", `${what}: the keyboard is not on the chart`);
    } else {
      await clickCentre(page, '[data-name="MaskEdit20"]');
      assert.equal(await focusInDialog(page), false, what);
      assert.equal(await dialogOpen(page), true, what);
    }
  }
  assert.deepEqual(opened.problems, []);
});
