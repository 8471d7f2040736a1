// The browser's teacher's mode as a teacher uses it, desktop-sized with a mouse and phone-sized
// with touch: «Урок → Создать…» from the page's menu, fields marked to be hidden on the page itself
// (context menu, long press, Shift+F10), a goal and a question on quantities of the formula
// panel with a refusal in the teacher's words, a hint, a preview as the student and back, the
// link copied and opened in a fresh page as the student's lesson, the .oal downloaded and read
// back through the lab's interface; every typed text shown as text.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, fieldText, openPage } from "./browser.mjs";
import { downloadOf, fileChooserOf } from "./downloads.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);

const kTitle = "<b>Сумматор</b> <img src=x onerror=\"document.body.dataset.hacked=1\">";
const kGoal = "Получите <i>A</i> = 5 мВ";

// An open lesson the teacher changes: R hidden, its value known only to the file.
const kOpenLesson = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  'MaskEdit17 = "7"',
  'lesson = "Старый урок"',
  "hide = MaskEdit17 locked",
  'question = TabSheet2 G 2% "Каково G?"',
  "",
].join("\n");

const sizes = [
  { name: "desktop", viewport: { width: 1280, height: 800 } },
  { name: "phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];

// The lesson the student's panel shows, as the lab's interface reads it from a file's text.
async function lessonOfFile(text) {
  const module = await createOpampModule();
  const call = (name, ...args) => {
    const pointers = args.map((arg) => {
      const bytes = module.lengthBytesUTF8(arg) + 1;
      const pointer = module._malloc(bytes);
      module.stringToUTF8(arg, pointer, bytes);
      return pointer;
    });
    const result = module[`_opamp_${name}`](...pointers);
    pointers.forEach((pointer) => module._free(pointer));
    return result ? JSON.parse(module.UTF8ToString(result)) : null;
  };
  call("lab_start", ".");
  assert.equal(call("open_setup", text).refusal, undefined);
  return call("lesson");
}

for (const size of sizes) {
  describe(`the teacher's mode, ${size.name}`, () => {
    const touch = Boolean(size.viewport.hasTouch);
    let opened;
    let link = "";
    let file = null;

    before(async () => {
      opened = await openPage();
      const { page } = opened;
      await page.setViewport(size.viewport);
      // A phone's viewport loads the page anew.
      await page.waitForSelector("body[data-core=ready]", { timeout: 30000 });
      await afterRedraw(page);
      // What the page hands the clipboard is kept where the test reads it.
      await page.evaluate(() => {
        Object.defineProperty(navigator, "clipboard", { value: {
          writeText: async (text) => {
            document.body.dataset.copied = text;
          },
        } });
      });
    });

    after(async () => {
      await opened?.browser.close();
    });

    async function press(selector) {
      const { page } = opened;
      await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, selector);
      if (touch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
    }

    async function typeInto(selector, text) {
      await press(selector);
      await opened.page.$eval(selector, (input) => {
        input.value = "";
      });
      await opened.page.keyboard.type(text);
    }

    const read = (selector) => opened.page.$eval(selector, (element) => element.textContent);
    const shown = (selector) => opened.page.$eval(selector, (element) =>
      !element.hidden && element.getBoundingClientRect().height > 0);

    async function pageMenuEntry(entry) {
      const { page } = opened;
      await page.$eval("#sheet-TabSheet2 .picture",
        (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, "#sheet-TabSheet2 .picture");
      await page.mouse.click(x, y, { button: "right" });
      await page.waitForSelector('[data-name="chartMenu"]:not([hidden]) [data-name="lessonMenu"]');
      assert.equal(await read('[data-name="lessonMenu"]'), "Урок");
      await press('[data-name="lessonMenu"]');
      const inner = `[data-name="innerMenu"]:not([hidden]) [data-name="${entry}"]`;
      await page.waitForSelector(inner);
      await press(inner);
      await page.waitForSelector('[data-name="TeacherPanel"]:not([hidden])');
    }

    // The field's own menu on the page: a long press on touch, a right click with a mouse.
    async function fieldMenu(field) {
      const { page } = opened;
      const selector = `[data-name="${field}"]`;
      await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
      const { x, y } = await centreOf(page, selector);
      if (touch) {
        await page.touchscreen.touchStart(x, y);
        await page.waitForSelector('.chart-menu:not([hidden]) [data-name="toggleHidden"]');
        await page.touchscreen.touchEnd();
      } else {
        await page.mouse.click(x, y, { button: "right" });
        await page.waitForSelector('.chart-menu:not([hidden]) [data-name="toggleHidden"]');
      }
      return read('.chart-menu:not([hidden]) [data-name="toggleHidden"]');
    }

    const mark = (field) => opened.page.$eval(`[data-name="${field}"]`, (input) => ({
      text: input.value,
      marked: input.classList.contains("to-hide"),
      description: input.getAttribute("aria-description"),
    }));

    test("«Урок → Создать…» opens the teacher's panel beside or below the page", async () => {
      const { page, problems } = opened;
      await pageMenuEntry("createLesson");
      assert.equal(await page.$eval('[data-name="TeacherPanel"]',
        (panel) => panel.getAttribute("aria-label")), "Создать урок");
      assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
      const boxes = await page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        return { window: box('[data-name="PageControl1"]'), panel: box('[data-name="TeacherPanel"]'),
          width: innerWidth, height: document.documentElement.scrollHeight };
      });
      const apart = boxes.window.right <= boxes.panel.left + 0.5 ||
        boxes.window.bottom <= boxes.panel.top + 0.5;
      assert.ok(apart, JSON.stringify(boxes));
      assert.ok(boxes.panel.right <= boxes.width + 0.5, JSON.stringify(boxes));
      await typeInto('[data-name="teacherTitle"]', kTitle);
      assert.equal(await page.$eval('[data-name="teacherTitle"]', (input) =>
        input.getAttribute("aria-label")), "Название урока");
      assert.deepEqual(problems, []);
    });

    test("fields are marked on the page by their menu and by Shift+F10, their values in view",
      async () => {
        const { page } = opened;
        assert.deepEqual(await mark("MaskEdit17"), { text: "1", marked: false, description: null });
        assert.equal(await fieldMenu("MaskEdit17"), "Скрыть от ученика");
        await press('.chart-menu:not([hidden]) [data-name="toggleHidden"]');
        assert.deepEqual(await mark("MaskEdit17"),
          { text: "1", marked: true, description: "скрыто от ученика" });
        assert.equal(await read('[data-name="hidden_MaskEdit17"] td'), "R, кОм");
        assert.equal(await fieldMenu("MaskEdit17"), "Показать ученику");
        await page.keyboard.press("Escape");

        // The keyboard's way: the field's menu by Shift+F10, its entry by Enter.
        await page.focus('[data-name="MaskEdit20"]');
        await page.keyboard.down("Shift");
        await page.keyboard.press("F10");
        await page.keyboard.up("Shift");
        await page.waitForSelector('.chart-menu:not([hidden]) [data-name="toggleHidden"]');
        await page.keyboard.press("Enter");
        assert.equal((await mark("MaskEdit20")).marked, true);
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "MaskEdit20");
        await press('[data-name="lock_MaskEdit20"]');
        assert.equal((await mark("MaskEdit20")).description, "скрыто от ученика, счётчик заперт");
        await press('[data-name="show_MaskEdit20"]');
        assert.deepEqual(await mark("MaskEdit20"), { text: "0", marked: false, description: null });
        assert.equal(await page.$$eval('[data-name^="hidden_"]', (rows) => rows.length), 1);
      });

    test("a goal and a question come from the formula panel's quantities; a refusal names its part",
      async () => {
        const { page } = opened;
        const options = await page.$$eval('[data-name="taskQuantity"] option',
          (all) => all.map((option) => option.value));
        assert.deepEqual(options, ["A", "G", "fср"]);
        const names = await page.$$eval('[data-name="taskForm"] [aria-label]', (all) =>
          all.map((control) => control.getAttribute("aria-label")));
        // The chosen quantity's unit stands beside the target and the tolerance, and in their names.
        assert.deepEqual(names, ["Величина", "Цель, в мВ", "Допуск, в мВ", "Текст задания"]);
        assert.equal(await read('[data-name="taskTargetUnit"]'), "мВ");
        assert.equal(await read('[data-name="taskToleranceUnit"]'), "мВ");
        await page.select('[data-name="taskQuantity"]', "G");
        assert.equal(await read('[data-name="taskTargetUnit"]'), "");
        assert.equal(await page.$eval('[data-name="taskTarget"]',
          (input) => input.getAttribute("aria-label")), "Цель");
        await page.select('[data-name="taskQuantity"]', "A");
        await typeInto('[data-name="taskTarget"]', "5");
        await typeInto('[data-name="taskTolerance"]', "0,1");
        await typeInto('[data-name="taskText"]', kGoal);
        await press('[data-name="addGoal"]');
        const cells = await page.$$eval('[data-name="draftTask1"] dd', (all) =>
          all.map((cell) => cell.textContent));
        assert.deepEqual(cells, ["1", "цель", "Инвертирующий сумматор", "A, мВ", "5 мВ", "±0,1 мВ",
          kGoal]);
        assert.equal(await page.$$eval('[data-name="draftTask1"] i', (all) => all.length), 0);

        await page.select('[data-name="taskQuantity"]', "G");
        await typeInto('[data-name="taskTolerance"]', "два");
        await typeInto('[data-name="taskText"]', "Каково усиление G?");
        await press('[data-name="addQuestion"]');
        assert.equal(await shown('[data-name="teacherRefusal"]'), true);
        assert.match(await read('[data-name="teacherRefusal"]'), /^допуск /);
        assert.equal(await page.$eval('[data-name="taskTolerance"]',
          (input) => input.getAttribute("aria-invalid")), "true");
        assert.equal(await page.$$eval('[data-name^="draftTask"]', (all) => all.length), 1);
        await typeInto('[data-name="taskTolerance"]', "2%");
        await press('[data-name="addQuestion"]');
        assert.equal(await shown('[data-name="teacherRefusal"]'), false);
        assert.equal(await page.$eval('[data-name="taskTolerance"]',
          (input) => input.getAttribute("aria-invalid")), null);
        assert.deepEqual(await page.$$eval('[data-name="draftTask2"] dd', (all) =>
          all.map((cell) => cell.textContent)),
        ["2", "вопрос", "Инвертирующий сумматор", "G", "—", "2%", "Каково усиление G?"]);

        // Another page's quantities are offered while it is shown.
        await press('[data-name="TabSheet4"]');
        assert.ok((await page.$$eval('[data-name="taskQuantity"] option',
          (all) => all.map((option) => option.value))).includes("I0"));
        await press('[data-name="TabSheet2"]');
        assert.deepEqual(await page.$$eval('[data-name="taskQuantity"] option',
          (all) => all.map((option) => option.value)), ["A", "G", "fср"]);

        // An empty hint is refused beside the task it was for.
        await press('[data-name="addHint1"]');
        assert.equal(await page.$eval('[data-name="teacherRefusal"]',
          (refusal) => refusal.closest("[data-name^=draftTask]")?.dataset.name), "draftTask1");
        assert.equal(await read('[data-name="teacherRefusal"]'), "напишите текст подсказки");
        await typeInto('[data-name="newHint1"]', "Амплитуда растёт вместе с R");
        await press('[data-name="addHint1"]');
        assert.equal(await read('[data-name="draftHint1_1"]'),
          "Подсказка 1 Амплитуда растёт вместе с R");
        assert.equal(await page.$eval('[data-name="removeHint1_1"]',
          (button) => button.getAttribute("aria-label")), "Удалить подсказку 1 к заданию 1");

        // A task and a hint taken out again: the rest keep their numbers in order.
        await typeInto('[data-name="newHint2"]', "лишняя");
        await press('[data-name="addHint2"]');
        await press('[data-name="removeHint2_1"]');
        assert.equal(await page.$$eval('[data-name^="draftHint2_"]', (all) => all.length), 0);
        await typeInto('[data-name="taskTolerance"]', "1");
        await typeInto('[data-name="taskText"]', "лишнее задание");
        await press('[data-name="addQuestion"]');
        assert.equal(await page.$eval('[data-name="removeTask3"]',
          (button) => button.getAttribute("aria-label")), "Удалить задание 3");
        await press('[data-name="removeTask3"]');
        assert.equal(await page.$$eval('[data-name^="draftTask"]', (all) => all.length), 2);

        // A target and a tolerance typed in another unit of the family go in as мВ; a unit of
        // another family is refused with the units expected.
        await page.select('[data-name="taskQuantity"]', "A");
        await typeInto('[data-name="taskTarget"]', "5 А");
        await typeInto('[data-name="taskTolerance"]', "1");
        await typeInto('[data-name="taskText"]', "в вольтах");
        await press('[data-name="addGoal"]');
        assert.equal(await read('[data-name="teacherRefusal"]'),
          "«А» не единица этой величины: введите число в мВ или в мкВ, В, например 12,5 мВ");
        await typeInto('[data-name="taskTarget"]', "0,05 В");
        await typeInto('[data-name="taskTolerance"]', "100мкВ");
        await press('[data-name="addGoal"]');
        assert.deepEqual((await page.$$eval('[data-name="draftTask3"] dd', (all) =>
          all.map((cell) => cell.textContent))).slice(4, 6), ["50 мВ", "±0,1 мВ"]);
        await press('[data-name="removeTask3"]');
        assert.equal(await page.$$eval('[data-name^="draftTask"]', (all) => all.length), 2);
      });

    test("a preview shows the student's lesson with «?» and leads back to the draft", async () => {
      const { page } = opened;
      await press('[data-name="previewLesson"]');
      await page.waitForSelector('[data-name="LessonPanel"]:not([hidden])');
      assert.equal(await page.$eval('[data-name="TeacherPanel"]', (panel) => panel.hidden), true);
      assert.equal(await fieldText(page, "MaskEdit17"), "?");
      assert.equal((await mark("MaskEdit17")).marked, false);
      assert.equal(await read('[data-name="lessonTitle"]'), kTitle);
      assert.equal(await read('[data-name="backToDraft"]'), "Вернуться к черновику");
      await press('[data-name="backToDraft"]');
      await page.waitForSelector('[data-name="TeacherPanel"]:not([hidden])');
      assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
      assert.deepEqual(await mark("MaskEdit17"),
        { text: "1", marked: true, description: "скрыто от ученика" });
      assert.equal(await page.$$eval('[data-name^="draftTask"]', (all) => all.length), 2);
    });

    test("«Скопировать ссылку» hands the clipboard the page's address with the lesson", async () => {
      const { page, url } = opened;
      await press('[data-name="copyLessonLink"]');
      await page.waitForFunction(() => document.body.dataset.copied);
      link = await page.evaluate(() => document.body.dataset.copied);
      assert.ok(link.startsWith(`${url}#lesson=`), link);
      assert.equal(await read('[data-name="teacherNews"]'), "Ссылка на урок скопирована");
    });

    test("the .oal downloaded reads back through the lab's interface as the same lesson", async () => {
      const { browser } = opened;
      const saved = await downloadOf(browser, () => press('[data-name="saveLesson"]'));
      assert.match(saved.name, /Сумматор.*\.oal$/);
      file = saved.bytes.toString("utf8");
      const fromLink = Buffer.from(link.slice(link.indexOf("#lesson=") + 8), "base64url")
        .toString("utf8");
      assert.equal(file, fromLink);
      const lesson = await lessonOfFile(file);
      assert.equal(lesson.title, kTitle);
      assert.deepEqual(lesson.hidden, ["MaskEdit17"]);
      assert.deepEqual(lesson.tasks.map((task) => [task.line, task.question]),
        [[`Задание 1. ${kGoal}`, false], ["Задание 2. Каково усиление G?", true]]);
      assert.deepEqual(lesson.tasks[0].hints.map((hint) => hint.text),
        ["Амплитуда растёт вместе с R"]);
    });

    test("the link opened in a fresh page gives the student's lesson with R «?»", async () => {
      const { browser } = opened;
      const student = await browser.newPage();
      try {
        await student.setViewport(size.viewport);
        await student.goto(link, { waitUntil: "load" });
        await student.waitForSelector("body[data-core=ready]", { timeout: 30000 });
        await student.waitForSelector('[data-name="LessonPanel"]:not([hidden])');
        assert.equal(await fieldText(student, "MaskEdit17"), "?");
        assert.equal(await student.$eval('[data-name="MaskEdit17"]', (input) => input.readOnly),
          true);
        const panel = await student.$eval('[data-name="LessonPanel"]', (element) => ({
          title: element.querySelector('[data-name="lessonTitle"]').textContent,
          markup: element.querySelectorAll("b, i, img").length,
          tasks: element.querySelectorAll(".lesson-task").length,
        }));
        assert.deepEqual(panel, { title: kTitle, markup: 0, tasks: 2 });
        assert.equal(await student.$eval("body", (body) => body.dataset.hacked), undefined);
        assert.equal(await student.$('[data-name="TeacherPanel"]:not([hidden])'), null);
      } finally {
        await student.close();
      }
    });

    test("«Закрыть» leaves the mode; «Изменить…» on an open lesson shows its hidden values",
      async () => {
        const { page } = opened;
        await press('[data-name="closeTeacher"]');
        assert.equal(await page.$eval('[data-name="TeacherPanel"]', (panel) => panel.hidden), true);
        assert.equal((await mark("MaskEdit17")).marked, false);
        await page.evaluate((hash) => {
          location.hash = hash;
        }, `#lesson=${Buffer.from(kOpenLesson, "utf8").toString("base64url")}`);
        await page.waitForSelector('[data-name="LessonPanel"]:not([hidden])');
        assert.equal(await fieldText(page, "MaskEdit17"), "?");
        // A lesson that opens while the teacher writes one ends the writing.
        await pageMenuEntry("createLesson");
        await page.evaluate(() => {
          location.hash = "";
        });
        await page.evaluate((hash) => {
          location.hash = hash;
        }, `#lesson=${Buffer.from(kOpenLesson, "utf8").toString("base64url")}`);
        await page.waitForSelector('[data-name="TeacherPanel"][hidden]');
        assert.equal(await shown('[data-name="LessonPanel"]'), true);
        await pageMenuEntry("editLesson");
        assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
        assert.deepEqual(await mark("MaskEdit17"),
          { text: "7", marked: true, description: "скрыто от ученика, счётчик заперт" });
        assert.equal(await page.$eval('[data-name="teacherTitle"]', (input) => input.value),
          "Старый урок");
        assert.equal(await page.$$eval('[data-name^="draftTask"]', (all) => all.length), 1);

        // «Открыть урок…» takes a lesson file into the draft, its hidden value shown.
        const path = join(mkdtempSync(join(tmpdir(), "opamp-teacher-")), "урок.oal");
        writeFileSync(path, kOpenLesson.replace('"7"', '"3"').replace("Старый урок", "Из файла"));
        const chooser = await fileChooserOf(page, () => press('[data-name="openLessonFile"]'));
        await chooser.accept([path]);
        await page.waitForFunction(() =>
          document.querySelector('[data-name="teacherTitle"]').value === "Из файла");
        assert.deepEqual(await mark("MaskEdit17"),
          { text: "3", marked: true, description: "скрыто от ученика, счётчик заперт" });
        assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);
        assert.equal(await page.$eval("body", (body) => body.dataset.hacked), undefined);
      });
    test("a changed draft asks «Сохранить урок?» before it is closed or another lesson comes",
      async () => {
        const { page, browser } = opened;
        const box = '[data-name="UnsavedLesson"]';
        const asked = async () => {
          await page.waitForSelector(`${box}[open]`);
          return page.$eval(box, (dialog) => ({
            question: dialog.querySelector(".message-title").textContent,
            detail: dialog.querySelector(".message-text").textContent,
            buttons: [...dialog.querySelectorAll("button")].map((button) =>
              [button.dataset.name, button.textContent]),
          }));
        };
        const title = () => page.$eval('[data-name="teacherTitle"]', (input) => input.value);
        await typeInto('[data-name="teacherTitle"]', "Изменённый");
        await press('[data-name="closeTeacher"]');
        assert.deepEqual(await asked(), {
          question: "Сохранить урок?",
          detail: "Урок изменён с тех пор, как был открыт, сохранён или скопирован ссылкой. " +
            "Без сохранения изменения пропадут.",
          buttons: [["saveUnsaved", "Сохранить…"], ["discardUnsaved", "Не сохранять"],
            ["cancelUnsaved", "Отмена"]],
        });
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "saveUnsaved");
        await press(`${box} [data-name="cancelUnsaved"]`);
        await page.waitForSelector(`${box}:not([open])`);
        assert.equal(await shown('[data-name="TeacherPanel"]'), true);
        assert.equal(await title(), "Изменённый");

        // A lesson file opened over it asks the same; «Отмена» opens nothing.
        const path = join(mkdtempSync(join(tmpdir(), "opamp-unsaved-")), "другой.oal");
        writeFileSync(path, kOpenLesson.replace("Старый урок", "Другой"));
        const chooser = await fileChooserOf(page, () => press('[data-name="openLessonFile"]'));
        await chooser.accept([path]);
        await asked();
        await press(`${box} [data-name="cancelUnsaved"]`);
        await page.waitForSelector(`${box}:not([open])`);
        assert.equal(await title(), "Изменённый");
        assert.equal(await page.$eval('[data-name="LessonPanel"]', (panel) => panel.hidden), true);

        // «Урок → Создать…» over it: «Сохранить…» downloads the draft, then the new one begins.
        const saved = await downloadOf(browser, async () => {
          await pageMenuEntry("createLesson");
          await asked();
          await press(`${box} [data-name="saveUnsaved"]`);
        });
        assert.match(saved.name, /Изменённый.*\.oal$/);
        assert.match(saved.bytes.toString("utf8"), /lesson = "Изменённый"/);
        await page.waitForFunction(() =>
          document.querySelector('[data-name="teacherTitle"]')?.value === "");

        // «Не сохранять» lets it go.
        await typeInto('[data-name="teacherTitle"]', "Черновик");
        await press('[data-name="closeTeacher"]');
        assert.match((await asked()).detail, /ещё не сохранён/);
        await press(`${box} [data-name="discardUnsaved"]`);
        await page.waitForSelector('[data-name="TeacherPanel"][hidden]');
        assert.equal(await page.$eval(box, (dialog) => dialog.open), false);
      });
  });
}
