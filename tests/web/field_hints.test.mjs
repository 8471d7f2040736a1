// What a field says about its text, read off the page as a student sees it: the reason in words
// just below or above the field, clear of the focus ring and of the window's edge, on a
// desktop-sized window and on a phone-sized one driven by touch.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, fieldText, openPage, shownPage } from "./browser.mjs";

// The comparator recomputes on every edit of its frequency, and a text read as 0 on the way would
// fault, so its small frequencies are typed with an exponent; the summator checks its frequency
// when a spinner is clicked. The summator's field lies low on its page, its hint above it.
const cases = [
  { sheet: "TabSheet3", field: "MaskEdit25", typed: "1e-2", hint: null },
  { sheet: "TabSheet3", field: "MaskEdit25", typed: "1e-3",
    hint: "слишком много точек: 2 000 001 (не больше 2 000 000)" },
  { sheet: "TabSheet3", field: "MaskEdit25", typed: "2,5",
    hint: "прочитано как 2; дробную часть отделяйте точкой: 2.5" },
  { sheet: "TabSheet3", field: "MaskEdit25", typed: "5x", hint: "прочитано как 5; уберите «x» (знак 2)" },
  { sheet: "TabSheet3", field: "MaskEdit25", typed: "2.5", hint: null },
  { sheet: "TabSheet2", field: "MaskEdit22", typed: "1,5", then: "UpDown5",
    hint: "не число; дробную часть отделяйте точкой: 1.5" },
  { sheet: "TabSheet2", field: "MaskEdit22", typed: "1.5", then: "UpDown5", hint: null },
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
      description: input.hasAttribute("aria-describedby")
        ? document.getElementById(input.getAttribute("aria-describedby"))?.textContent ?? null : null,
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

    test("each text typed shows its reason beside the field, or nothing", async () => {
      const { page } = opened;
      for (const c of cases) {
        if ((await shownPage(page)) !== c.sheet) await press(`[role=tab][data-name="${c.sheet}"]`);
        assert.equal(await shownPage(page), c.sheet);
        await retype(c.field, c.typed);
        if (c.then) await press(`[data-name="${c.then}"] [data-arrow="up"]`);
        await afterRedraw(page);
        assert.equal(await fieldText(page, c.field), c.typed);
        const shown = await shownHint(page, c.field);
        if (!c.hint) {
          assert.equal(shown.visible, false, `${c.typed}: ${shown.text}`);
          assert.equal(shown.description, null, c.typed);
          continue;
        }
        assert.equal(shown.visible, true, c.typed);
        assert.equal(shown.text, c.hint);
        assert.equal(shown.description, c.hint, "a screen reader is told the same");
        // Just below or above the field and its focus ring, inside the window, on top of whatever
        // it reaches over.
        const gap = shown.hint.top >= shown.field.bottom
          ? shown.hint.top - shown.field.bottom : shown.field.top - shown.hint.bottom;
        assert.ok(gap >= 0 && gap < 8, `${c.typed}: ${JSON.stringify(shown)}`);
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
      await press('[role=tab][data-name="TabSheet3"]');
      await retype("MaskEdit25", "1e-3");
      await page.evaluate(() => {
        window.pressedUnderHint = [];
        document.addEventListener("pointerdown", (event) => {
          window.pressedUnderHint.push(event.target.dataset?.hintFor ?? event.target.className);
        }, { capture: true, once: true });
      });
      await press('[data-hint-for="MaskEdit25"]');
      const pressed = await page.evaluate(() => window.pressedUnderHint);
      assert.equal(pressed.length, 1);
      assert.notEqual(pressed[0], "MaskEdit25", "the hint took the press");
      await retype("MaskEdit25", "1");
      assert.equal((await shownHint(page, "MaskEdit25")).visible, false);
    });
  });
}
