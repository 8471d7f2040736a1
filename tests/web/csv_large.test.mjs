// «Сохранить данные (CSV)…» on the comparator's longest run keeps the page alive: F = 0.0011 kHz
// gives two periods of about 1.8 million points a series; the table is written in chunks with a
// progress bar shown, and no task of the page runs over 200 ms meanwhile.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, openPage } from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

test("the comparator's 1.8 M-point input chart saves as CSV with a progress bar and no long task", async () => {
  const { page, browser } = opened;
  await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
  await clickCentre(page, '[data-name="UpDown8"] [data-arrow="up"]');
  // Typed before the "1" it holds, so that no step on the way reads 0 kHz.
  await clickCentre(page, '[data-name="MaskEdit25"]');
  await page.keyboard.press("Home");
  await page.keyboard.type("0.001");
  assert.equal(await page.$eval('[data-name="MaskEdit25"]', (field) => field.value), "0.0011");
  await afterRedraw(page);
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasks.push(Math.round(entry.duration));
    }).observe({ type: "longtask" });
    // Every frame the page paints while the table is written, with the bar's value then.
    window.frames = [];
    const watch = () => {
      const bar = document.querySelector('[data-name="progress"] progress');
      if (bar && !bar.parentElement.hidden) window.frames.push(bar.value);
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  const chart = '[data-name="Chart12"]';
  const { x, y } = await centreOf(page, chart);
  const started = Date.now();
  const saved = await downloadOf(browser, async () => {
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector('[data-name="chartMenu"]:not([hidden])');
    await clickCentre(page, '[data-name="chartMenu"] [data-name="saveData"]');
  }, 120000);
  const seconds = (Date.now() - started) / 1000;
  const text = saved.bytes.toString("utf8");
  const lines = text.split("\n").filter(Boolean);
  const columns = lines[0].split(",").length;
  const longTasks = await page.evaluate(() => window.longTasks);
  const frames = await page.evaluate(() => window.frames);
  console.log(`# ${lines.length - 1} rows, ${columns} columns, ${(saved.bytes.length / 1e6).toFixed(1)} MB ` +
    `in ${seconds.toFixed(1)} s; ${frames.length} frames with the bar; long tasks ${JSON.stringify(longTasks)}`);
  assert.ok(lines.length - 1 > 1_700_000, `${lines.length - 1} rows`);
  assert.ok(frames.length >= 3, "the bar was shown and moved");
  assert.ok(frames.some((value) => value > 0 && value < 1), "part of the way");
  assert.deepEqual(longTasks.filter((duration) => duration > 200), []);
  assert.equal(await page.$('[data-name="progress"]'), null, "the bar goes when the file is written");
});
