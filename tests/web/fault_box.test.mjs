// The fault's box as a student meets it, on a desktop-sized window and on a phone with touch:
// titled «Ошибка» with the error icon, the Russian explanation as its text in a line or two, the
// standard text word for word on a line of its own; and after a double-click whose filling faults,
// the enlarged window it opened in front, holding the focus.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { centreOf, clickCentre, openPage } from "./browser.mjs";

const open = "dialog.fault[open]";

// Everything the open box shows, measured where it is drawn.
function shownBox(page) {
  return page.$eval(open, (dialog) => {
    const place = (element) => element?.getBoundingClientRect().toJSON() ?? null;
    // The lines its text is laid out in: one box per line of the text's range.
    const lines = (element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return new Set([...range.getClientRects()].map((box) => Math.round(box.top))).size;
    };
    const text = dialog.querySelector(".message-text");
    const standard = dialog.querySelector(".message-standard-line");
    const icon = dialog.querySelector(".message-icon");
    const disc = icon?.querySelector("circle");
    return {
      name: dialog.getAttribute("aria-labelledby") &&
        document.getElementById(dialog.getAttribute("aria-labelledby")).textContent,
      title: dialog.querySelector(".message-title").textContent,
      text: text.textContent,
      textLines: lines(text),
      textPlace: place(text),
      standard: standard.textContent,
      standardLines: lines(standard),
      standardPlace: place(standard),
      iconPlace: place(icon),
      iconFill: disc ? getComputedStyle(disc).fill : "",
      inside: (() => {
        const box = dialog.getBoundingClientRect();
        return box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
      })(),
    };
  });
}

function expectTheBoxOfAnOverflow(shown) {
  assert.equal(shown.title, "Ошибка");
  assert.equal(shown.name, "Ошибка", "the box is named by its title");
  assert.match(shown.text, /^Переполнение: число слишком велико/);
  assert.ok(shown.textLines >= 1 && shown.textLines <= 2, `the explanation in ${shown.textLines} lines`);
  assert.equal(shown.standard, "Floating point overflow");
  assert.equal(shown.standardLines, 1);
  assert.ok(shown.standardPlace.top >= shown.textPlace.bottom, "the standard text beneath");
  assert.ok(shown.iconPlace && shown.iconPlace.width >= 24 && shown.iconPlace.height >= 24);
  assert.ok(shown.iconPlace.right <= shown.textPlace.left, "the icon at the left of the texts");
  assert.equal(shown.iconFill, "rgb(212, 32, 32)", "a red disc");
  assert.ok(shown.inside, "the box lies within the window");
}

describe("on a desktop-sized window", () => {
  let opened;

  before(async () => {
    opened = await openPage();
  });

  after(async () => {
    await opened?.browser.close();
  });

  test("a typed overflow brings the box with its title, icon and both texts", async () => {
    const { page, problems } = opened;
    await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
    await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
    await page.keyboard.type("1e400");
    await page.waitForSelector(open);
    expectTheBoxOfAnOverflow(await shownBox(page));
    await clickCentre(page, `${open} [data-name=OK]`);
    assert.equal(await page.$(open), null);
    await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
    await page.keyboard.type("1");
    assert.deepEqual(problems, []);
  });

  // The modulating amplitude made 10 mV, the cut-off typed as 1e-320: the last key faults, and so
  // does each double-click after it, while it fills the window it has just shown.
  test("after a double-click whose filling faults, the enlarged window is in front with the focus", async () => {
    const { page, problems } = opened;
    await clickCentre(page, '[role=tab][data-name="TabSheet10"]');
    await clickCentre(page, '[data-name="UpDown16"] [data-arrow="up"]');
    await clickCentre(page, '[data-name="MaskEdit33"]');
    await page.keyboard.type("1e-320");
    await page.waitForSelector(open);
    await clickCentre(page, `${open} [data-name=OK]`);
    for (const round of [1, 2]) {
      await clickCentre(page, '[data-name="Chart17"]', { count: 2 });
      await page.waitForSelector(open);
      expectTheBoxOfAnOverflow(await shownBox(page));
      await clickCentre(page, `${open} [data-name=OK]`);
      assert.equal(await page.$(open), null);
      const front = await page.evaluate(() => {
        const form = document.querySelector('[data-name="Form2"]');
        const middle = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
        return {
          shown: !form.hidden,
          focused: form.contains(document.activeElement),
          inFront: form.contains(middle),
        };
      });
      assert.deepEqual(front, { shown: true, focused: true, inFront: true }, `double-click ${round}`);
      if (round === 1) {
        await page.keyboard.press("Escape");
        assert.equal(await page.$eval('[data-name="Form2"]', (form) => form.hidden), true);
      }
    }
    await page.keyboard.press("Escape");
    assert.deepEqual(problems, []);
  });
});

describe("on a phone, by touch", () => {
  let opened;

  before(async () => {
    opened = await openPage();
    await opened.page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await opened.page.reload({ waitUntil: "load" });
    await opened.page.waitForSelector("body[data-core]", { timeout: 30000 });
  });

  after(async () => {
    await opened?.browser.close();
  });

  test("the box fits the screen, reads the same and closes by a tap on OK", async () => {
    const { page } = opened;
    const tap = async (selector) => {
      const { x, y } = await centreOf(page, selector);
      await page.touchscreen.tap(x, y);
    };
    await tap('[role=tab][data-name="TabSheet3"]');
    await tap('[data-name="MaskEdit25"]');
    await page.$eval('[data-name="MaskEdit25"]', (input) => input.select());
    await page.keyboard.type("1e400");
    await page.waitForSelector(open);
    expectTheBoxOfAnOverflow(await shownBox(page));
    await tap(`${open} [data-name=OK]`);
    assert.equal(await page.$(open), null);
    // The student goes on editing the field at once, without tapping it again.
    await page.keyboard.press("Backspace");
    assert.equal(await page.$eval('[data-name="MaskEdit25"]', (input) => input.value), "1e40");
  });
});
