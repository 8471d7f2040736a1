// A lesson in the browser as a student meets it: opened from a teacher's #lesson= link, its title
// and text shown as text whatever markup they hold, the hidden field read-only with «?», the
// locked spinner's arrows disabled, a goal met by stepping and announced, answers checked, a hint
// opened by key, «Итог урока» downloaded with the name typed; a broken link refused with its line.
// Desktop-sized with a mouse and phone-sized with touch.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, fieldText, openPage } from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

const kLesson = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  'lesson = "<img src=x onerror=alert(1)><b>Скрытое</b> Uc1"',
  'text = "Найдите Uc1. <script>document.body.dataset.hacked = 1</script>"',
  "hide = MaskEdit20 locked",
  "hide = MaskEdit17",
  "",
].join("\n");

// The summator with R hidden: a goal on the output's amplitude, a question on the gain, a hint each.
const kTasks = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  "curves = TabSheet2",
  'MaskEdit20 = "1"',
  "UpDown5 = 1",
  'lesson = "Сумматор"',
  "hide = MaskEdit17",
  'goal = TabSheet2 A 5 0.1 "Получите амплитуду выхода 5 мВ"',
  'hint = 1 "Амплитуда растёт вместе с R"',
  'question = TabSheet2 G 2% "Каково усиление G?"',
  'hint = 2 "G = A/(Uc1 + Uc2)"',
  "",
].join("\n");

// R hidden at 37 кОм with Uc1 = 2 мВ and no task: the formulas must not give R away, nor
// A = 74 мВ, G = 37 or fср that would give it back.
const kHiddenR = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  "curves = TabSheet2",
  'MaskEdit17 = "37"',
  "UpDown2 = 37",
  'MaskEdit20 = "2"',
  "UpDown5 = 2",
  'lesson = "Скрытое R"',
  "hide = MaskEdit17",
  "",
].join("\n");

// Uo = 5 В over Ro = 1 кОм, Ro hidden: I0 is 5 мА, which the current source's page keeps in
// amperes.
const kCurrent = [
  "opamp-lab setup 1",
  "page = TabSheet4",
  "curves = TabSheet4",
  'MaskEdit1 = "5"',
  "UpDown27 = 5",
  'lesson = "Ток"',
  "hide = MaskEdit2 locked",
  'question = TabSheet4 I0 2% "Каков ток I0?"',
  "",
].join("\n");

function linkOf(text, padded = false) {
  const base64 = Buffer.from(text, "utf8").toString("base64url");
  return `#lesson=${padded ? base64.padEnd(Math.ceil(base64.length / 4) * 4, "=") : base64}`;
}

async function openLink(page, hash) {
  await page.evaluate((value) => {
    location.hash = value;
  }, hash);
  await afterRedraw(page);
}

async function refusalShown(page) {
  await page.waitForSelector('dialog[data-name="SetupRefusal"][open]', { timeout: 5000 });
  const shown = await page.$eval('dialog[data-name="SetupRefusal"]', (dialog) =>
    dialog.querySelector(".message-text").textContent);
  await page.keyboard.press("Escape");
  return shown;
}

const sizes = [
  { name: "desktop", viewport: { width: 1280, height: 800 } },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];

for (const size of sizes) {
  describe(`a lesson from a link, ${size.name}`, () => {
    let opened;
    let readOnlyBefore;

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
      await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
      if (size.viewport.hasTouch) {
        const { x, y } = await centreOf(page, selector);
        await page.touchscreen.tap(x, y);
      } else {
        await clickCentre(page, selector);
      }
    }

    test("the panel shows the lesson's words as text beside or below the window", async () => {
      const { page, problems } = opened;
      assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
      readOnlyBefore = await page.$$eval('[data-name^="MaskEdit"]',
        (inputs) => inputs.map((input) => input.readOnly));
      await openLink(page, linkOf(kLesson, size.name === "phone"));
      const panel = await page.$eval('[data-name="LessonPanel"]', (element) => ({
        hidden: element.hidden,
        label: element.getAttribute("aria-label"),
        title: element.querySelector('[data-name="lessonTitle"]').textContent,
        text: element.querySelector('[data-name="lessonText"]').textContent,
        elements: element.querySelectorAll("img, script, b").length,
      }));
      assert.deepEqual(panel, {
        hidden: false,
        label: "Урок",
        title: "<img src=x onerror=alert(1)><b>Скрытое</b> Uc1",
        text: "Найдите Uc1. <script>document.body.dataset.hacked = 1</script>",
        elements: 0,
      });
      assert.equal(await page.$eval("body", (body) => body.dataset.hacked), undefined);
      const boxes = await page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        return { window: box('[data-name="PageControl1"]'),
          panel: box('[data-name="LessonPanel"]'), width: innerWidth,
          height: document.documentElement.scrollHeight };
      });
      const apart = boxes.window.right <= boxes.panel.left + 0.5 ||
        boxes.window.bottom <= boxes.panel.top + 0.5;
      assert.ok(apart, JSON.stringify(boxes));
      assert.ok(boxes.panel.right <= boxes.width + 0.5 && boxes.panel.bottom <= boxes.height + 0.5,
        JSON.stringify(boxes));
      assert.deepEqual(problems, []);
    });

    test("the hidden field shows «?» read-only and the locked spinner's arrows are disabled",
      async () => {
        const { page } = opened;
        assert.equal(await fieldText(page, "MaskEdit20"), "?");
        assert.equal(await fieldText(page, "MaskEdit17"), "?");
        assert.equal(await page.$eval('[data-name="MaskEdit20"]', (input) => input.readOnly), true);
        const arrows = await page.$$eval('[data-name="UpDown5"] button',
          (buttons) => buttons.map((button) => button.disabled));
        assert.deepEqual(arrows, [true, true]);
        assert.equal(await page.$eval('[data-name="UpDown5"]',
          (group) => group.getAttribute("aria-disabled")), "true");
        await press('[data-name="UpDown5"] [data-arrow="up"]');
        await page.focus('[data-name="UpDown5"]');
        await page.keyboard.press("ArrowUp");
        await afterRedraw(page);
        assert.equal(await fieldText(page, "MaskEdit20"), "?");
        const saved = await page.evaluate(() => document.querySelector('[data-name="MaskEdit20"]')
          .value);
        assert.equal(saved, "?");
        assert.deepEqual(await page.$$eval('[data-name="UpDown2"] button',
          (buttons) => buttons.map((button) => button.disabled)), [false, false]);
      });

    test("«Итог урока» downloads the lesson's result with the name typed", async () => {
      const { page, browser } = opened;
      await press('[data-name="studentName"]');
      await page.keyboard.type("Ivanova");
      const result = await downloadOf(browser, () => press('[data-name="lessonResult"]'));
      assert.equal(result.name, "Итог урока.txt");
      const text = result.bytes.toString("utf8");
      assert.match(text, /^Итог урока: <img src=x onerror=alert\(1\)><b>Скрытое<\/b> Uc1\n/);
      assert.match(text, /^Ученик: Ivanova$/m);
      assert.match(text, /^Дата: \d\d\.\d\d\.\d{4}$/m);
      assert.match(text, /^Время на уроке: \d+:\d\d$/m);
    });

    test("steps meet the goal, which is announced; answers are checked; a hint opens by key",
      async () => {
        const { page } = opened;
        await openLink(page, linkOf(kTasks));
        const read = (name) => page.$eval(`[data-name="${name}"]`, (element) => element.textContent);
        assert.equal(await read("taskState1"), "Не выполнено");
        for (let step = 0; step < 4; ++step) await press('[data-name="UpDown2"] [data-arrow="up"]');
        await afterRedraw(page);
        assert.equal(await fieldText(page, "MaskEdit17"), "?");
        assert.match(await read("taskState1"), /^Выполнено ✓ \(\d+:\d\d\)$/);
        assert.equal(await read("LessonNews"), "Задание 1 выполнено: Получите амплитуду выхода 5 мВ");
        assert.equal(await page.$eval('[data-name="LessonNews"]',
          (news) => news.getAttribute("aria-live")), "polite");

        const answer = '[data-name="answer2"]';
        assert.equal(await page.$eval(answer, (input) => input.getAttribute("aria-label")),
          "Ответ на задание 2");
        await press(answer);
        await page.keyboard.type("4");
        await page.keyboard.press("Enter");
        assert.equal(await read("taskState2"), "Ответ 4 неверный ✗");
        await page.$eval(answer, (input) => {
          input.value = "";
        });
        await press(answer);
        await page.keyboard.type("5,05");
        await press('[data-name="check2"]');
        assert.equal(await read("taskState2"), "Ответ 5,05 верный ✓");
        await press(answer);
        await page.keyboard.type("x");
        await page.keyboard.press("Enter");
        assert.equal(await read("LessonNews"), "Ответ должен быть числом, например 12,5");
        assert.equal(await read("taskState2"), "Ответ 5,05 верный ✓");

        const hint = '[data-name="hint2_1"]';
        assert.equal(await page.$eval(hint, (button) => button.getAttribute("aria-label")),
          "Подсказка 1 к заданию 2");
        assert.equal(await page.$eval('[data-name="check2"]',
          (button) => button.getAttribute("aria-label")), "Проверить Ответ на задание 2");
        assert.equal(await page.$eval('[data-name="hintText2_1"]', (text) => text.hidden), true);
        await page.focus(hint);
        await page.keyboard.press("Enter");
        assert.equal(await page.$eval('[data-name="hintText2_1"]', (text) => text.hidden), false);
        assert.equal(await page.$eval(hint, (button) => button.getAttribute("aria-expanded")),
          "true");
        assert.equal(await read("hintText2_1"), "G = A/(Uc1 + Uc2)");
      });

    test("an answer typed with a unit of its family is read in the unit beside the field",
      async () => {
        const { page } = opened;
        await openLink(page, linkOf(kCurrent));
        const read = (name) => page.$eval(`[data-name="${name}"]`, (element) => element.textContent);
        const answer = '[data-name="answer1"]';
        assert.equal(await read("answerUnit1"), "А");
        assert.equal(await page.$eval(answer, (input) => input.getAttribute("aria-label")),
          "Ответ на задание 1, в А");
        const unitBeside = await page.evaluate(() => {
          const box = (name) => document.querySelector(`[data-name="${name}"]`)
            .getBoundingClientRect();
          const field = box("answer1");
          const unit = box("answerUnit1");
          return unit.left >= field.right - 0.5 && unit.top < field.bottom && unit.bottom > field.top;
        });
        assert.ok(unitBeside);
        const typeAnswer = async (text, enter) => {
          await page.$eval(answer, (input) => {
            input.value = "";
          });
          await press(answer);
          await page.keyboard.type(text);
          if (enter) await page.keyboard.press("Enter");
          else await press('[data-name="check1"]');
        };
        const answers = [
          ["5", "Ответ 5 А неверный ✗"],
          ["5 мА", "Ответ 0,005 А верный ✓"],
          ["4мА", "Ответ 0,004 А неверный ✗"],
          ["5000 мкА", "Ответ 0,005 А верный ✓"],
        ];
        for (const [index, [typed, state]] of answers.entries()) {
          await typeAnswer(typed, index % 2 === 0);
          assert.equal(await read("taskState1"), state, typed);
        }
        await typeAnswer("5 В", true);
        assert.equal(await read("LessonNews"),
          "«В» не единица этой величины: введите число в А или в нА, мкА, мА, например 12,5 А");
        assert.equal(await read("taskState1"), "Ответ 0,005 А верный ✓");
      });

    test("the formula panel puts «?» for the hidden value and every result worked out from it",
      async () => {
        const { page } = opened;
        await openLink(page, linkOf(kHiddenR));
        await page.keyboard.press("F2");
        await afterRedraw(page);
        const panel = await page.$eval("[data-name=formulas]", (element) => ({
          hidden: element.hidden,
          names: [...element.querySelectorAll(".formula-line")]
            .map((line) => line.getAttribute("aria-label")),
          text: element.textContent,
          unknowns: [...element.querySelectorAll('[data-source="MaskEdit17"] mn')]
            .map((number) => number.textContent),
        }));
        assert.equal(panel.hidden, false);
        assert.deepEqual(panel.names, [
          "A = (Uc1/R1 + Uc2/R2)·R = (2/1 + 0/1)·? = ?",
          "G = A/(Uc1 + Uc2) = ?/(2 + 0) = ?",
          "fср = 15 МГц / G = 15 МГц / ? = ?",
          "Uвых(t) = −A·sin(2πFt) = −?·sin(2π·1 кГц·t)",
          "Uвых(f) = A / √((f·G / 15 МГц)² + 1) = ? / √((f·? / 15 МГц)² + 1)",
        ]);
        assert.deepEqual(panel.unknowns, ["?"]);
        for (const given of ["37", "74", "0,4054", "0.4054"])
          assert.equal(panel.text.includes(given), false, `${given} in ${panel.text}`);
        await page.keyboard.press("F2");
        await afterRedraw(page);
      });

    test("a broken link and a refused lesson change nothing and name the fault", async () => {
      const { page } = opened;
      await openLink(page, "#lesson=@@@");
      assert.match(await refusalShown(page), /^Урок из ссылки не открыт: ссылка на урок повреждена/);
      await openLink(page, linkOf("opamp-lab setup 1\nhide = MaskEdit99\n"));
      assert.match(await refusalShown(page), /^Урок из ссылки не открыт: строка 2: /);
      assert.equal(await fieldText(page, "MaskEdit17"), "?");
      await openLink(page, linkOf("opamp-lab setup 1\npage = TabSheet2\n"));
      assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
      assert.equal(await fieldText(page, "MaskEdit20"), "0");
      assert.deepEqual(await page.$$eval('[data-name^="MaskEdit"]',
        (inputs) => inputs.map((input) => input.readOnly)), readOnlyBefore);
      assert.deepEqual(await page.$$eval('[data-name="UpDown5"] button',
        (buttons) => buttons.map((button) => button.disabled)), [false, false]);
    });
  });
}

describe("a lesson link in the address the page opens with", () => {
  test("opens the lesson as the page starts", async () => {
    const opened = await openPage();
    try {
      // A page of its own: the first one lets through only the file's address without a fragment.
      const page = await opened.browser.newPage();
      await page.goto(opened.url + linkOf(kLesson), { waitUntil: "load" });
      await page.waitForSelector("body[data-core=ready]", { timeout: 30000 });
      await afterRedraw(page);
      assert.equal(await fieldText(page, "MaskEdit20"), "?");
      assert.equal(await page.$eval('[data-name="lessonTitle"]', (title) => title.textContent),
        "<img src=x onerror=alert(1)><b>Скрытое</b> Uc1");
    } finally {
      await opened.browser.close();
    }
  });
});
