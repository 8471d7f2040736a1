// A chart drawn again and again as a person steps its curve shows what a page that draws the same
// state once shows: the axes follow every change, and nothing of an earlier drawing stays behind.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { afterRedraw, canvasPixels, clickCentre, fieldText, openPage } from "./browser.mjs";
import { fileChooserOf, pressWithControl } from "./downloads.mjs";

let stepped;
let opened;

before(async () => {
  [stepped, opened] = await Promise.all([openPage(), openPage()]);
});

after(async () => {
  await Promise.all([stepped?.browser.close(), opened?.browser.close()]);
});

test("the summator's charts after ten steps are those of a setup at ten drawn once", async () => {
  const charts = ['[data-name="Chart11"] canvas', '[data-name="Chart10"] canvas'];
  for (let i = 0; i < 10; ++i) {
    await clickCentre(stepped.page, '[data-name="UpDown5"] [data-arrow="up"]');
    await afterRedraw(stepped.page);
  }
  assert.equal(await fieldText(stepped.page, "MaskEdit20"), "10");

  const path = join(mkdtempSync(join(tmpdir(), "opamp-redraw-")), "ten.oal");
  writeFileSync(path, ["opamp-lab setup 1", "page = TabSheet2", "curves = TabSheet2",
    'MaskEdit20 = "10"', "UpDown5 = 10", ""].join("\n"));
  const { page } = opened;
  const chooser = await fileChooserOf(page, () => pressWithControl(page, "KeyO"));
  await chooser.accept([path]);
  await page.waitForFunction(
    () => document.querySelector('[data-name="MaskEdit20"]').value === "10", { timeout: 5000 });
  await afterRedraw(page);

  for (const chart of charts) {
    const steppedPixels = await canvasPixels(stepped.page, chart);
    assert.ok(steppedPixels.red > 50, `${chart} shows its curve`);
    assert.deepEqual(steppedPixels, await canvasPixels(page, chart), chart);
  }
});
