// Ctrl+Z in a field, and its second press, as on the desktop: the last edit goes back and comes
// forward again, and a spinner's step is taken back with its events, from the field or from the
// spinner itself. The comparator's F (MaskEdit25) starts at "1", its spinner UpDown10 at 1.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, clickCentre, fieldText, openPage } from "./browser.mjs";

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

async function showPageOf(page, control) {
  const sheet = await page.$eval(`[data-name="${control}"]`,
    (element) => element.closest("[data-page]").dataset.page);
  await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
}

async function press(page, keys) {
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
  await afterRedraw(page);
}

const position = (page, spinner) =>
  page.$eval(`[data-name="${spinner}"]`, (element) => Number(element.dataset.position));

describe("Ctrl+Z as on the desktop", () => {
  test("puts back the last typed edit, and its second press puts it forward again", async () => {
    const { page } = opened;
    await showPageOf(page, "MaskEdit25");
    await clickCentre(page, '[data-name="MaskEdit25"]');
    await page.keyboard.press("End");
    await page.keyboard.type("5");
    assert.equal(await fieldText(page, "MaskEdit25"), "15");
    await press(page, ["Control", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "1");
    await press(page, ["Control", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "15");
    await press(page, ["Control", "KeyZ"]);
    await press(page, ["Control", "Shift", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "15", "redo after an undo");
    // Back to the start for the next case.
    await press(page, ["Control", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "1");
  });

  test("takes back a spinner's step, the spinner's position with it", async () => {
    const { page } = opened;
    await clickCentre(page, '[data-name="MaskEdit25"]');
    await page.keyboard.press("End");
    await page.keyboard.type("0");
    await clickCentre(page, '[data-name="UpDown10"] [data-arrow="down"]');
    assert.equal(await fieldText(page, "MaskEdit25"), "9");
    await page.focus('[data-name="MaskEdit25"]');
    await press(page, ["Control", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "10");
    assert.equal(await position(page, "UpDown10"), 10);
    await press(page, ["Control", "KeyZ"]);
    assert.equal(await fieldText(page, "MaskEdit25"), "9", "a second Ctrl+Z steps again");
    assert.equal(await position(page, "UpDown10"), 9);
  });

  // From the field or the spinner; a step that stopped at a limit goes back exactly, and a free
  // spinner's handler steps its field back.
  const cases = [
    { spinner: "UpDown32", clicks: 100, field: "MaskEdit4", onSpinner: false, stepped: "999", takenBack: "990", position: 990 },
    { spinner: "UpDown15", clicks: 2, field: "MaskEdit28", onSpinner: true, stepped: "200", takenBack: "100", position: 1 },
    { spinner: "UpDown29", clicks: 1, field: "MaskEdit10", onSpinner: true, stepped: "100", takenBack: "0", position: 0 },
  ];
  for (const c of cases) {
    test(`${c.spinner}: Ctrl+Z ${c.onSpinner ? "on the spinner" : "in its field"} takes back its step`, async () => {
      const { page } = opened;
      await showPageOf(page, c.spinner);
      for (let i = 0; i < c.clicks; ++i) await clickCentre(page, `[data-name="${c.spinner}"] [data-arrow="up"]`);
      assert.equal(await fieldText(page, c.field), c.stepped);
      await page.focus(`[data-name="${c.onSpinner ? c.spinner : c.field}"]`);
      await press(page, ["Control", "KeyZ"]);
      assert.equal(await fieldText(page, c.field), c.takenBack);
      assert.equal(await position(page, c.spinner), c.position);
      await press(page, ["Control", "KeyZ"]);
      assert.equal(await fieldText(page, c.field), c.stepped, "a second Ctrl+Z steps again");
    });
  }
});
