// What a field says about its text, read off the page as a student sees it: the reason in words
// just below the field, clear of the focus ring and of the window's edge, on a desktop-sized window
// and on a phone-sized one driven by touch.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, fieldText, openPage, shownPage } from "./browser.mjs";

const cases = [
  { typed: "0.01", hint: null },
  { typed: "0.001", hint: "слишком много точек: 2 000 001 (не больше 2 000 000)" },
  { typed: "2,5", hint: "прочитано как 2; дробную часть отделяйте точкой: 2.5" },
  { typed: "abc", hint: "не число" },
  { typed: "2.5", hint: null },
];

const sizes = [
  { name: "desktop", viewport: { width: 1024, height: 768 } },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];

// The hint as shown: its text, where it lies against its field and the window, and how it looks.
function shownHint(page, field) {
  return page.evaluate((name) => {
    const input = document.querySelector(`[data-name="${name}"]`);
    const hint = document.querySelector(`[data-hint-for="${name}"]`);
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, height: r.height };
    };
    const style = getComputedStyle(hint);
    // What is painted on top at the hint's centre; a hint lets clicks through, so for this one
    // look it takes them.
    const pointerEvents = hint.style.pointerEvents;
    hint.style.pointerEvents = "auto";
    const atCentre = document.elementFromPoint(
      (hint.getBoundingClientRect().left + hint.getBoundingClientRect().right) / 2,
      (hint.getBoundingClientRect().top + hint.getBoundingClientRect().bottom) / 2,
    );
    hint.style.pointerEvents = pointerEvents;
    return {
      visible: hint.checkVisibility(),
      text: hint.textContent,
      field: box(input),
      hint: box(hint),
      window: { width: innerWidth, height: innerHeight },
      // On the screen: the window's own scale, then a phone's zoom of the whole page.
      fontPixels: parseFloat(style.fontSize) * (hint.getBoundingClientRect().height / hint.offsetHeight)
        * (visualViewport?.scale ?? 1),
      color: style.color,
      background: style.backgroundColor,
      onTop: atCentre === hint,
      description: input.getAttribute("aria-description"),
      outline: parseFloat(getComputedStyle(input).outlineWidth) || 0,
    };
  }, field);
}

// sRGB relative luminance contrast of two computed colours.
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

for (const size of sizes) {
  describe(`the comparator's frequency field says why, ${size.name}`, () => {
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
      if (size.viewport.hasTouch) {
        const { x, y } = await centreOf(page, selector);
        await page.touchscreen.tap(x, y);
      } else {
        await clickCentre(page, selector);
      }
    }

    async function retype(field, text) {
      const { page } = opened;
      await press(`[data-name="${field}"]`);
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Control");
      await page.keyboard.type(text);
      await afterRedraw(page);
    }

    test("each text typed shows its reason below the field, or nothing", async () => {
      const { page } = opened;
      await press('[role=tab][data-name="TabSheet3"]');
      assert.equal(await shownPage(page), "TabSheet3");
      for (const c of cases) {
        await retype("MaskEdit25", c.typed);
        assert.equal(await fieldText(page, "MaskEdit25"), c.typed);
        const shown = await shownHint(page, "MaskEdit25");
        if (!c.hint) {
          assert.equal(shown.visible, false, `${c.typed}: ${shown.text}`);
          assert.equal(shown.description, null, c.typed);
          continue;
        }
        assert.equal(shown.visible, true, c.typed);
        assert.equal(shown.text, c.hint);
        assert.equal(shown.description, c.hint, "a screen reader is told the same");
        // Below the field and its focus ring, inside the window, above whatever it reaches over.
        assert.ok(shown.hint.top >= shown.field.bottom, `${c.typed}: ${JSON.stringify(shown)}`);
        assert.ok(shown.hint.top - shown.field.bottom < 8, `${c.typed}: close to its field`);
        assert.ok(shown.hint.left >= 0 && shown.hint.right <= shown.window.width,
          `${c.typed}: ${JSON.stringify(shown.hint)} in ${shown.window.width}`);
        assert.ok(shown.onTop, `${c.typed}: covered`);
        assert.ok(shown.fontPixels >= 11.5, `${c.typed}: ${shown.fontPixels} px text`);
        assert.ok(contrast(shown.color, shown.background) >= 4.5,
          `${c.typed}: ${shown.color} on ${shown.background}`);
      }
    });

    test("the hint takes no click from what lies under it", async () => {
      const { page } = opened;
      await retype("MaskEdit25", "0.001");
      const blocks = await page.$eval('[data-hint-for="MaskEdit25"]',
        (hint) => getComputedStyle(hint).pointerEvents);
      assert.equal(blocks, "none");
      await retype("MaskEdit25", "1");
      assert.equal((await shownHint(page, "MaskEdit25")).visible, false);
    });
  });
}
