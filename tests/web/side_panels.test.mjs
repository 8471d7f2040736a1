// The formula, lesson and teacher's panels in every combination a person opens them, on the
// screens a class meets (a projector, laptops, an old monitor with a mouse; a tablet and a phone
// held upright under a finger): no panel covers the page's controls or charts or another panel,
// nothing reaches past the window's width, every panel can be scrolled to and touched, and beside
// a panel the window keeps at least its own size. OPAMP_SHOTS names a folder for screenshots.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, openPage } from "./browser.mjs";

const kWindowWidth = 782;
const kWindowHeight = 542;

const sizes = [
  { name: "1920x1080", viewport: { width: 1920, height: 1080 }, side: "right" },
  { name: "1600x900", viewport: { width: 1600, height: 900 }, side: "right" },
  { name: "1366x768", viewport: { width: 1366, height: 768 }, side: "right" },
  { name: "1280x800", viewport: { width: 1280, height: 800 }, side: "right" },
  { name: "1024x768", viewport: { width: 1024, height: 768 }, side: "below" },
  { name: "phone 390x844",
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, side: "below" },
  { name: "tablet 820x1180",
    viewport: { width: 820, height: 1180, isMobile: true, hasTouch: true }, side: "below" },
];

const kLesson = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  'lesson = "Сумматор"',
  // A long text, so that the lesson panel scrolls in itself.
  `text = "${"Найдите амплитуду выхода и коэффициент усиления. ".repeat(12)}"`,
  'goal = TabSheet2 A 50 1 "Получите амплитуду выхода 50 мВ"',
  'question = TabSheet2 G 2% "Каково G?"',
  "",
].join("\n");

const kPanels = {
  formulas: "[data-name=formulas]",
  lesson: "[data-name=LessonPanel]",
  teacher: "[data-name=TeacherPanel]",
};

// Where everything stands, in the page's own coordinates (scrolled to the top).
function layoutOf(page) {
  return page.evaluate((selectors) => {
    window.scrollTo(0, 0);
    const inPage = (element) => {
      const box = element.getBoundingClientRect();
      return { left: box.left + window.scrollX, top: box.top + window.scrollY,
        right: box.right + window.scrollX, bottom: box.bottom + window.scrollY };
    };
    const sheet = document.querySelector(".sheet:not([hidden])");
    const controls = [...sheet.querySelectorAll(":scope > [data-name]")]
      .filter((element) => element.getBoundingClientRect().width > 0)
      .map((element) => ({ name: element.dataset.name, ...inPage(element) }));
    const panels = Object.entries(selectors)
      .filter(([, selector]) => !document.querySelector(selector).hidden)
      .map(([name, selector]) => ({ name, side: document.querySelector(selector).dataset.side,
        ...inPage(document.querySelector(selector)) }));
    const room = document.documentElement;
    return {
      stacked: room.classList.contains("stacked"),
      window: inPage(document.querySelector("[data-name=Form1]")),
      tabs: inPage(document.querySelector(".tabs")),
      controls, panels,
      width: room.clientWidth,
      scrollWidth: room.scrollWidth,
      scrollHeight: room.scrollHeight,
    };
  }, kPanels);
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
  a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

for (const size of sizes) {
  describe(`side panels, ${size.name}`, () => {
    const touch = Boolean(size.viewport.hasTouch);
    let opened;

    before(async () => {
      opened = await openPage();
      const { page } = opened;
      await page.setViewport(size.viewport);
      // A phone's viewport loads the page anew.
      await page.waitForSelector("body[data-core=ready]", { timeout: 30000 });
      await page.waitForFunction(() => document.querySelector("[data-name=formulas]") !== null);
      await afterRedraw(page);
    });

    after(async () => {
      await opened?.browser.close();
    });

    async function press(selector) {
      const { page } = opened;
      await page.$eval(selector, (element) => element.scrollIntoView({ block: "nearest" }));
      const { x, y } = await centreOf(page, selector);
      if (touch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
    }

    async function pageMenuEntry(entry) {
      const { page } = opened;
      await page.$eval("#sheet-TabSheet2 .picture",
        (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, "#sheet-TabSheet2 .picture");
      await page.mouse.click(x, y, { button: "right" });
      await page.waitForSelector('[data-name="chartMenu"]:not([hidden]) [data-name="lessonMenu"]');
      await press('[data-name="lessonMenu"]');
      const inner = `[data-name="innerMenu"]:not([hidden]) [data-name="${entry}"]`;
      await page.waitForSelector(inner);
      await press(inner);
    }

    async function toggleFormulas(shown) {
      await opened.page.keyboard.press("F2");
      await opened.page.waitForSelector(`${kPanels.formulas}${shown ? ":not([hidden])" : "[hidden]"}`);
      await afterRedraw(opened.page);
    }

    // Each open panel scrolled to: its top inside the screen, the first thing under a finger or
    // the mouse there its own.
    async function reachable(name) {
      return opened.page.evaluate((selector) => {
        const panel = document.querySelector(selector);
        panel.scrollIntoView({ block: "start" });
        const box = panel.getBoundingClientRect();
        const x = box.left + Math.min(box.width / 2, 40);
        const y = box.top + 12;
        const hit = document.elementFromPoint(x, y);
        return { top: box.top, shown: box.top >= -0.5 && box.top < window.innerHeight - 24,
          own: hit !== null && panel.contains(hit) };
      }, kPanels[name]);
    }

    async function check(expected) {
      const { page } = opened;
      await afterRedraw(page);
      const shown = await layoutOf(page);
      const where = `${size.name} with ${expected.join("+") || "no panel"}`;
      assert.deepEqual(shown.panels.map((panel) => panel.name).sort(), [...expected].sort(), where);
      assert.equal(shown.stacked, touch, `${where}: stacked`);
      assert.ok(shown.scrollWidth <= shown.width, `${where}: ${shown.scrollWidth} > ${shown.width}`);
      assert.ok(shown.window.right <= shown.width + 0.5, `${where}: the window past the right edge`);
      for (const panel of shown.panels) {
        assert.equal(panel.side, size.side, `${where}: ${panel.name}'s side`);
        assert.ok(panel.left >= -0.5 && panel.right <= shown.width + 0.5,
          `${where}: ${panel.name} reaches past the width (${panel.left}..${panel.right})`);
        assert.ok(panel.bottom <= shown.scrollHeight + 0.5,
          `${where}: ${panel.name} past the page's end`);
        for (const control of [...shown.controls, { name: "tabs", ...shown.tabs }]) {
          assert.ok(!overlap(panel, control), `${where}: ${panel.name} covers ${control.name}`);
        }
        assert.ok(!overlap(panel, shown.window), `${where}: ${panel.name} covers the window`);
        for (const other of shown.panels.filter((shownPanel) => shownPanel !== panel)) {
          assert.ok(!overlap(panel, other), `${where}: ${panel.name} covers ${other.name}`);
        }
      }
      // Beside a panel column the window is drawn at no less than its size.
      if (size.side === "right") {
        const width = shown.window.right - shown.window.left;
        const height = shown.window.bottom - shown.window.top;
        assert.ok(width >= kWindowWidth - 0.5 && height >= kWindowHeight - 0.5,
          `${where}: ${width}x${height}`);
      }
      for (const name of expected) {
        const seen = await reachable(name);
        assert.ok(seen.shown && seen.own, `${where}: ${name} not reachable ${JSON.stringify(seen)}`);
      }
      if (process.env.OPAMP_SHOTS) {
        await page.evaluate(() => window.scrollTo(0, 0));
        const file = `${size.name.replace(/\W+/g, "_")}-${expected.join("_") || "none"}.png`;
        await page.screenshot({ path: join(process.env.OPAMP_SHOTS, file), fullPage: true });
      }
      assert.deepEqual(opened.problems, []);
    }

    test("every combination of the formula, lesson and teacher's panels stands clear of the page", async () => {
      const { page } = opened;
      await check([]);
      await toggleFormulas(true);
      await check(["formulas"]);
      await page.evaluate((hash) => {
        location.hash = hash;
      }, `#lesson=${Buffer.from(kLesson, "utf8").toString("base64url")}`);
      await page.waitForSelector(`${kPanels.lesson}:not([hidden])`);
      await check(["formulas", "lesson"]);
      await toggleFormulas(false);
      await check(["lesson"]);
      await pageMenuEntry("editLesson");
      await page.waitForSelector(`${kPanels.teacher}:not([hidden])`);
      const withTeacher = await page.$eval(kPanels.lesson, (panel) => panel.hidden)
        ? ["teacher"] : ["lesson", "teacher"];
      await check(withTeacher);
      await toggleFormulas(true);
      await check([...withTeacher, "formulas"]);
      await press('[data-name="closeTeacher"]');
      await page.waitForSelector(`${kPanels.teacher}[hidden]`);
      // The lesson the teacher changed is closed with the teacher's panel.
      await check(["formulas"]);
    });
  });
}

// A laptop's window made narrower and wider again with two panels open: they go below the page
// and come back beside it, and the page is never stacked by them.
describe("side panels, a window resized", () => {
  let opened;

  before(async () => {
    opened = await openPage();
    await opened.page.setViewport({ width: 1600, height: 900 });
    await afterRedraw(opened.page);
  });

  after(async () => {
    await opened?.browser.close();
  });

  test("the panels move below the page and back beside it", async () => {
    const { page } = opened;
    await page.evaluate((hash) => {
      location.hash = hash;
    }, `#lesson=${Buffer.from(kLesson, "utf8").toString("base64url")}`);
    await page.waitForSelector(`${kPanels.lesson}:not([hidden])`);
    await page.keyboard.press("F2");
    await page.waitForSelector(`${kPanels.formulas}:not([hidden])`);
    const sides = [];
    // From 1117 pixels, below the page with a scroll bar, to 1125, where a column fits beside it.
    for (const width of [1600, 1117, 1125, 1024, 1920]) {
      await page.setViewport({ width, height: 900 });
      await afterRedraw(page);
      const shown = await layoutOf(page);
      assert.equal(shown.stacked, false, `${width}: stacked`);
      assert.ok(shown.scrollWidth <= shown.width, `${width}: ${shown.scrollWidth} > ${shown.width}`);
      for (const panel of shown.panels) {
        assert.ok(!overlap(panel, shown.window), `${width}: ${panel.name} covers the window`);
      }
      sides.push(`${width} ${shown.panels.map((panel) => panel.side).join(" ")}`);
    }
    assert.deepEqual(sides, ["1600 right right", "1117 below below", "1125 right right",
      "1024 below below", "1920 right right"]);
    assert.deepEqual(opened.problems, []);
  });
});
