// The page for a screen reader and for the keyboard alone: every control named in Russian words,
// the tabs marked, Tab going through each page in its order, and the focus ring plain to see.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, clickCentre, fieldText, openPage } from "./browser.mjs";
import { pageCount } from "./page_table.mjs";

// Each page and the order in which Tab visits its charts, fields, spinners and buttons.
const pages = [
  ["TabSheet4", ["UpDown1", "Chart1", "Chart2", "MaskEdit1", "MaskEdit2", "UpDown27", "MaskEdit42"]],
  ["TabSheet5", ["Chart3", "MaskEdit3", "MaskEdit4", "UpDown31", "UpDown32"]],
  ["TabSheet6", ["Chart4", "MaskEdit5", "MaskEdit6", "MaskEdit7", "UpDown33", "UpDown34"]],
  ["TabSheet7", ["Chart6", "MaskEdit10", "MaskEdit11", "Chart9", "Chart16", "MaskEdit27", "UpDown14",
    "UpDown29", "MaskEdit43", "UpDown37"]],
  ["TabSheet9", ["Chart7", "MaskEdit12", "MaskEdit13", "MaskEdit14", "MaskEdit15", "MaskEdit16",
    "UpDown13", "UpDown30", "UpDown35", "UpDown36", "Chart8"]],
  ["TabSheet2", ["Chart10", "Chart11", "MaskEdit17", "MaskEdit18", "UpDown2", "UpDown3", "MaskEdit19",
    "UpDown4", "MaskEdit20", "MaskEdit21", "MaskEdit22", "UpDown5", "UpDown6", "UpDown7"]],
  ["TabSheet3", ["Chart12", "MaskEdit23", "MaskEdit24", "UpDown8", "UpDown9", "MaskEdit25", "UpDown10",
    "Chart13"]],
  ["TabSheet8", ["Chart14", "Chart5", "Chart15", "MaskEdit8", "MaskEdit9", "UpDown11", "UpDown28",
    "MaskEdit26", "UpDown12"]],
  ["TabSheet10", ["Chart17", "Chart18", "MaskEdit28", "MaskEdit29", "MaskEdit30", "MaskEdit31",
    "UpDown16", "UpDown18", "UpDown19", "MaskEdit33", "MaskEdit34", "UpDown20", "MaskEdit35", "UpDown21",
    "UpDown15", "BitBtn2"]],
  ["TabSheet11", ["Chart19", "Chart20", "MaskEdit32", "MaskEdit36", "MaskEdit38", "MaskEdit39",
    "MaskEdit41", "MaskEdit40", "MaskEdit37", "UpDown25", "UpDown26", "UpDown17", "UpDown22", "UpDown23",
    "UpDown24", "BitBtn1"]],
];

const internalName = /MaskEdit|UpDown|Chart\d|TabSheet|BitBtn|Series|Label\d|Image\d/;
const russian = /[А-Яа-яЁё]/;

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

function nodes(tree, out = []) {
  if (!tree) return out;
  out.push(tree);
  for (const child of tree.children ?? []) nodes(child, out);
  return out;
}

// What the keyboard has reached: the focused control's name.
function focusedName(page) {
  return page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
}

// The tab of the page, reached and chosen by the keyboard, so that the focus is shown as for keys.
async function showByKeyboard(page, sheet) {
  await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
  await page.focus(`[data-page="${sheet}"] [data-name="${pages.find(([name]) => name === sheet)[1][0]}"]`);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await focusedName(page), sheet);
}

// The ring of a focused control: its outline, or for a chart the frame drawn inside it.
function focusRing(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const own = getComputedStyle(element);
    if (own.outlineStyle !== "none" && parseFloat(own.outlineWidth) > 0) {
      return { width: parseFloat(own.outlineWidth), color: own.outlineColor };
    }
    const inner = getComputedStyle(element, "::after");
    if (inner.content !== "none" && inner.borderTopStyle !== "none") {
      return { width: parseFloat(inner.borderTopWidth), color: inner.borderTopColor };
    }
    return { width: 0, color: "" };
  });
}

describe("for a screen reader", () => {
  for (const [sheet] of pages) {
    test(`${sheet}: fields by label and unit, arrows, charts and tabs in Russian words`, async () => {
      const { page } = opened;
      await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
      const tree = nodes(await page.accessibility.snapshot({ interestingOnly: true }));
      const labels = await page.$$eval(`[data-page="${sheet}"] .label`,
        (shown) => shown.map((label) => label.textContent.trim()));

      const tabs = tree.filter((node) => node.role === "tab");
      assert.equal(tabs.length, pageCount);
      const selected = tabs.filter((tab) => tab.selected);
      const caption = await page.$eval(`[role=tab][data-name="${sheet}"]`, (tab) => tab.textContent);
      assert.deepEqual(selected.map((tab) => tab.name), [caption]);

      const fields = await page.$$eval(`[data-page="${sheet}"] .field`,
        (inputs) => inputs.map((input) => ({ name: input.dataset.name, label: input.getAttribute("aria-label") })));
      const textboxes = tree.filter((node) => node.role === "textbox").map((node) => node.name);
      assert.deepEqual(textboxes.toSorted(), fields.map((field) => field.label).toSorted());
      for (const name of textboxes) {
        assert.ok(name && !internalName.test(name), name);
        const unit = name.includes(", ") ? name.slice(name.lastIndexOf(", ") + 2) : null;
        if (unit) assert.ok(labels.includes(unit), `${name}: the unit is a label of the page`);
      }

      const groups = tree.filter((node) => node.role === "group");
      assert.ok(groups.length > 0);
      for (const group of groups) {
        // Named as the desktop names it: the stepped field, its arrows "больше" and "меньше" it.
        const field = group.name;
        assert.ok(textboxes.includes(field), group.name);
        assert.ok(!internalName.test(field), group.name);
        assert.deepEqual((group.children ?? []).map((arrow) => [arrow.role, arrow.name]),
          [["button", `больше ${field}`], ["button", `меньше ${field}`]]);
      }

      const charts = tree.filter((node) => node.role === "image").map((node) => node.name);
      assert.ok(charts.length > 0);
      for (const name of charts) assert.ok(russian.test(name) && !internalName.test(name), name);
      assert.equal(new Set(charts).size, charts.length, `charts told apart: ${charts.join(" | ")}`);

      for (const node of tree) {
        if (node.focusable) assert.ok(node.name?.trim(), `${node.role} takes the focus unnamed`);
      }
      const unnamed = await page.$$eval(`[data-page="${sheet}"] [tabindex], [data-page="${sheet}"] input,
        [data-page="${sheet}"] button`, (elements) => elements
        .filter((element) => element.tabIndex >= 0)
        .filter((element) => !(element.getAttribute("aria-label") ?? element.textContent).trim())
        .map((element) => element.dataset.name));
      assert.deepEqual(unnamed, []);
    });
  }

  test("the fault box, the measurements and the waveform window are named dialogs", async () => {
    const { page } = opened;
    const dialogs = async () => nodes(await page.accessibility.snapshot({ interestingOnly: true }))
      .filter((node) => /dialog/.test(node.role)).map((node) => [node.role, node.name]);

    await clickCentre(page, '[role=tab][data-name="TabSheet3"]');
    await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
    await page.keyboard.type("1e400");
    await page.waitForSelector("dialog.fault[open]");
    assert.deepEqual(await dialogs(), [["alertdialog", "Ошибка"]]);
    while (await page.$("dialog[open]")) await clickCentre(page, "dialog[open] [data-name=OK]");
    await clickCentre(page, '[data-name="MaskEdit25"]', { clickCount: 3 });
    await page.keyboard.type("1");

    await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
    await clickCentre(page, '[data-name="UpDown5"] [data-arrow="up"]');
    await afterRedraw(page);
    const { x, y } = await centreOf(page, '[data-name="Chart11"]');
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("[role=menu]:not([hidden])");
    await clickCentre(page, '[role=menu] [data-name="measurements"]');
    await page.waitForSelector("dialog.measurements[open]");
    assert.deepEqual(await dialogs(), [["dialog", "Измерения"]]);
    await page.keyboard.press("Escape");

    await clickCentre(page, '[role=tab][data-name="TabSheet10"]');
    await clickCentre(page, '[data-name="MaskEdit33"]', { clickCount: 3 });
    await page.keyboard.type("200");
    await clickCentre(page, '[data-name="Chart17"]', { clickCount: 2 });
    await page.waitForSelector('[data-name="Form2"]:not([hidden])');
    assert.deepEqual(await dialogs(), [["dialog", "Амплитудный модулятор"]]);
    await page.keyboard.press("Escape");
    await page.waitForSelector('[data-name="Form2"][hidden]');
  });
});

describe("with the keyboard alone", () => {
  for (const [sheet, order] of pages) {
    test(`${sheet}: Tab from the tab visits the page's controls in order, each with a ring`, async () => {
      const { page } = opened;
      await showByKeyboard(page, sheet);
      const ring = await focusRing(page);
      assert.ok(ring.width >= 2, `the tab's ring: ${JSON.stringify(ring)}`);
      const visited = [];
      for (let i = 0; i < order.length; ++i) {
        await page.keyboard.press("Tab");
        const name = await focusedName(page);
        visited.push(name);
        const shown = await focusRing(page);
        assert.ok(shown.width >= 2, `${name}'s ring: ${JSON.stringify(shown)}`);
      }
      assert.deepEqual(visited, order);
    });
  }

  const keys = [["Enter", "up", 1], ["Space", "up", 1], ["Enter", "down", -1], ["Space", "down", -1]];
  for (const [key, arrow, by] of keys) {
    test(`${key} on a focused ${arrow} arrow clicks it once`, async () => {
      const { page } = opened;
      await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
      const before = Number(await fieldText(page, "MaskEdit17"));
      await page.focus(`[data-name="UpDown2"] [data-arrow="${arrow}"]`);
      await page.keyboard.press(key);
      assert.equal(Number(await fieldText(page, "MaskEdit17")), before + by);
    });
  }

  test("the ring shows on screen: blue pixels around a focused field that were not there", async () => {
    const { page } = opened;
    await clickCentre(page, '[role=tab][data-name="TabSheet2"]');
    const box = await (await page.$('[data-name="MaskEdit20"]')).boundingBox();
    const clip = { x: box.x - 2, y: box.y - 2, width: box.width + 4, height: box.height + 4 };
    const blue = async () => {
      const shot = await page.screenshot({ clip, encoding: "base64" });
      return page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        let count = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          if (pixels[i] < 60 && pixels[i + 1] < 120 && pixels[i + 2] > 160) count += 1;
        }
        return count;
      }, shot);
    };
    await page.evaluate(() => document.activeElement?.blur());
    const without = await blue();
    await page.focus('[data-name="MaskEdit20"]');
    const focused = await blue();
    assert.equal(without, 0);
    assert.ok(focused > 2 * (box.width + box.height), `${focused} blue pixels`);
  });

  test("asked for nothing beyond its own file and reported no error all along", () => {
    const { url, requests, problems } = opened;
    assert.deepEqual(requests, [url]);
    assert.deepEqual(problems, []);
  });
});
