// Setups through the browser's files: Ctrl+S downloads the state under the page's caption, Ctrl+O
// opens a chosen file, a file dropped onto the page opens too, and a refused file is named in a
// message box with its line while nothing changes.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
  afterRedraw, canvasPixels, centreOf, clickCentre, fieldText, openPage, shownPage,
} from "./browser.mjs";
import { downloadOf, fileChooserOf, pressWithControl } from "./downloads.mjs";

let opened;
const folder = mkdtempSync(join(tmpdir(), "opamp-setups-"));

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

function setupFile(name, text) {
  const path = join(folder, name);
  writeFileSync(path, text);
  return path;
}

async function openThroughPicker(page, path) {
  const chooser = await fileChooserOf(page, () => pressWithControl(page, "KeyO"));
  assert.ok(chooser.isMultiple() === false);
  await chooser.accept([path]);
}

async function refusalShown(page) {
  await page.waitForSelector('dialog[data-name="SetupRefusal"][open]', { timeout: 5000 });
  return page.$eval('dialog[data-name="SetupRefusal"]', (dialog) => ({
    title: dialog.querySelector(".message-title").textContent,
    text: dialog.querySelector(".message-text").textContent,
  }));
}

describe("setups in files", () => {
  test("Ctrl+S downloads the present state under the current page's caption", async () => {
    const { page, browser } = opened;
    await clickCentre(page, '[data-name="UpDown5"] [data-arrow="up"]');
    const saved = await downloadOf(browser, () => pressWithControl(page, "KeyS"));
    assert.equal(saved.name, "Инвертирующий сумматор.oal");
    const text = saved.bytes.toString("utf8");
    assert.ok(text.startsWith("opamp-lab setup 1\n"), text.slice(0, 40));
    assert.match(text, /^page = TabSheet2$/m);
    assert.match(text, /^curves = TabSheet2$/m);
    assert.match(text, /^MaskEdit20 = "1"$/m);
  });

  test("Ctrl+O opens the chosen setup: its page, its texts and its curves", async () => {
    const { page } = opened;
    await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
    const path = setupFile("changed.oal", [
      "opamp-lab setup 1", "page = TabSheet2", "curves = TabSheet2",
      'MaskEdit20 = "7"', "UpDown5 = 7", 'MaskEdit17 = "3"', "UpDown2 = 3", "",
    ].join("\n"));
    await openThroughPicker(page, path);
    await page.waitForFunction(
      () => document.querySelector('[data-name="MaskEdit20"]').value === "7", { timeout: 5000 });
    assert.equal(await shownPage(page), "TabSheet2");
    assert.equal(await fieldText(page, "MaskEdit17"), "3");
    await afterRedraw(page);
    assert.ok((await canvasPixels(page, '[data-name="Chart11"] canvas')).red > 50, "curves drawn");
  });

  const refused = [
    ["an unknown control", 'opamp-lab setup 1\nMaskEdit20 = "9"\nMaskEdit999 = "1"\n',
      /строка 3: .*MaskEdit999/],
    ["another version", 'opamp-lab setup 7\nMaskEdit20 = "9"\n', /строка 1: /],
    ["a spinner out of its range", 'opamp-lab setup 1\nMaskEdit20 = "9"\nUpDown5 = 100000\n',
      /строка 3: /],
  ];
  for (const [what, text, line] of refused) {
    test(`a setup with ${what} is refused with its line, and nothing changes`, async () => {
      const { page } = opened;
      const before = await fieldText(page, "MaskEdit20");
      const chart = await canvasPixels(page, '[data-name="Chart11"] canvas');
      await openThroughPicker(page, setupFile("refused.oal", text));
      const shown = await refusalShown(page);
      assert.equal(shown.title, "Настройка не открыта");
      assert.match(shown.text, /^Файл «refused\.oal» не открыт: строка \d+: /);
      assert.match(shown.text, line);
      assert.equal(await fieldText(page, "MaskEdit20"), before);
      await clickCentre(page, 'dialog[data-name="SetupRefusal"] [data-name="OK"]');
      assert.equal(await page.$eval('dialog[data-name="SetupRefusal"]', (d) => d.open), false);
      await afterRedraw(page);
      assert.deepEqual(await canvasPixels(page, '[data-name="Chart11"] canvas'), chart);
    });
  }

  test("a right click beside the controls offers the same: save and open a setup", async () => {
    const { page, browser } = opened;
    const menuEntry = async (name) => {
      await clickCentre(page, '[data-name="Image8"]', { button: "right" });
      await page.waitForSelector("[role=menu]:not([hidden])");
      const shown = await page.$$eval("[role=menu] [role=menuitem]", (items) =>
        items.map((item) => item.textContent));
      assert.deepEqual(shown,
        ["Сохранить настройку…", "Открыть настройку…", "Сохранить страницу…",
          "Сохранить страницу с формулами…", "Печать страницы с формулами…", "Формулы", "Урок"]);
      await clickCentre(page, `[role=menu] [data-name="${name}"]`);
    };
    const saved = await downloadOf(browser, () => menuEntry("saveSetup"));
    assert.equal(saved.name, "Инвертирующий сумматор.oal");
    assert.match(saved.bytes.toString("utf8"), /^opamp-lab setup 1\n/);
    const path = setupFile("menu.oal", 'opamp-lab setup 1\nMaskEdit20 = "4"\nUpDown5 = 4\n');
    const chooser = await fileChooserOf(page, () => menuEntry("openSetup"));
    await chooser.accept([path]);
    await page.waitForFunction(
      () => document.querySelector('[data-name="MaskEdit20"]').value === "4", { timeout: 5000 });
  });

  test("a setup file dropped onto the page opens", async () => {
    const { page } = opened;
    const path = setupFile("dropped.oal", 'opamp-lab setup 1\nMaskEdit20 = "5"\nUpDown5 = 5\n');
    const { x, y } = await centreOf(page, '[data-name="Image8"]');
    const session = await page.createCDPSession();
    const data = { items: [], files: [path], dragOperationsMask: 1 };
    for (const type of ["dragEnter", "dragOver", "drop"]) {
      await session.send("Input.dispatchDragEvent", { type, x, y, data });
    }
    await session.detach();
    await page.waitForFunction(
      () => document.querySelector('[data-name="MaskEdit20"]').value === "5", { timeout: 5000 });
    // The checks' own readbacks of the canvas draw a warning; anything else is a fault.
    assert.deepEqual(opened.problems.filter((problem) => !problem.includes("willReadFrequently")), []);
  });
});
