// The modulators' enlarged waveforms: a double-click on a page's waveform chart opens its window
// over the whole page, "Закрыть" closes it, and so does Escape.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { afterRedraw, canvasPixels, clickCentre, openPage, shownPage } from "./browser.mjs";

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

function formShown(page, name = "Form2") {
  return page.$eval(`[data-name="${name}"]`, (form) => {
    const box = form.getBoundingClientRect();
    return !form.hidden && box.width >= innerWidth && box.height >= innerHeight;
  });
}

test("a double-click on the waveform opens Form2; Закрыть and Escape close it", async () => {
  const { page, problems } = opened;
  await clickCentre(page, '[role=tab][data-name="TabSheet10"]');
  assert.equal(await shownPage(page), "TabSheet10");
  await clickCentre(page, '[data-name="MaskEdit33"]');
  await page.keyboard.type("2");
  await clickCentre(page, '[data-name="UpDown15"] [data-arrow="up"]');

  const waveform = '[data-name="Chart17"]';
  await clickCentre(page, waveform, { count: 2 });
  assert.equal(await formShown(page), true);
  await afterRedraw(page);
  assert.ok((await canvasPixels(page, '[data-name="Form2"] canvas')).red > 50, "the waveform");
  const close = await page.$eval('[data-name="Form2"] [data-name="BitBtn1"]', (b) => b.textContent);
  assert.equal(close, "Закрыть");
  await clickCentre(page, '[data-name="Form2"] [data-name="BitBtn1"]');
  assert.equal(await formShown(page), false);

  await clickCentre(page, waveform, { count: 2 });
  assert.equal(await formShown(page), true);
  await page.keyboard.press("Escape");
  assert.equal(await formShown(page), false);
  assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), "Chart17",
    "the focus goes back to the chart that opened the window");
  assert.deepEqual(problems, []);
});

test("the balanced modulator's waveform opens Form3 with its own curve", async () => {
  const { page } = opened;
  await clickCentre(page, '[role=tab][data-name="TabSheet11"]');
  await clickCentre(page, '[data-name="MaskEdit37"]');
  await page.keyboard.type("2");
  await clickCentre(page, '[data-name="Chart19"]', { count: 2 });
  assert.equal(await formShown(page, "Form3"), true);
  assert.equal(await formShown(page, "Form2"), false);
  await afterRedraw(page);
  assert.ok((await canvasPixels(page, '[data-name="Form3"] canvas')).red > 50, "the waveform");
  await clickCentre(page, '[data-name="Form3"] [data-name="BitBtn1"]');
  assert.equal(await formShown(page, "Form3"), false);
  assert.deepEqual(opened.requests, [opened.url]);
  assert.deepEqual(opened.problems, []);
});
