// The built page as a person meets it: opened from disk, tabs clicked with the mouse.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { openPage } from "./browser.mjs";

const tabs = [
  ["TabSheet4", " Генератор стабильного тока", ["Image1", "Image7"]],
  ["TabSheet5", "Логарифматор", ["Image2"]],
  ["TabSheet6", "Антилогарифматор", ["Image3"]],
  ["TabSheet7", "Преобразователь напряжения", ["Image5"]],
  ["TabSheet9", "Преобразователь проводимости", ["Image6"]],
  ["TabSheet2", "Инвертирующий сумматор", ["Image8"]],
  ["TabSheet3", "Компаратор", ["Image9"]],
  ["TabSheet8", "Экстрематор", ["Image4"]],
  ["TabSheet10", "Амплитудный модулятор", ["Image10"]],
  ["TabSheet11", "Балансный модулятор", ["Image11"]],
];

let opened;

before(async () => {
  opened = await openPage();
});

after(async () => {
  await opened?.browser.close();
});

// Which page is shown, which tab is marked, and whether the shown page's pictures were drawn.
function shownState(page) {
  return page.evaluate(() => {
    const visible = [...document.querySelectorAll("[role=tabpanel]")].filter(
      (panel) => panel.getBoundingClientRect().height > 0,
    );
    const selected = [...document.querySelectorAll("[role=tab][aria-selected=true]")];
    const pictures = visible.flatMap((panel) =>
      [...panel.querySelectorAll(".picture")].map((frame) => {
        const image = frame.querySelector("img");
        const box = frame.getBoundingClientRect();
        return {
          name: frame.dataset.name,
          drawn: image.complete && image.naturalWidth > 0 && box.width > 0,
        };
      }),
    );
    return {
      pages: visible.map((panel) => panel.dataset.page),
      tabs: selected.map((tab) => tab.dataset.name),
      pictures,
    };
  });
}

describe("opamp-lab.html", () => {
  test("opens from disk, loads the core and asks for nothing beyond its own file", async () => {
    const { page, url, requests, problems } = opened;
    assert.equal(await page.$eval("body", (body) => body.dataset.core), "ready");
    assert.deepEqual(requests, [url]);
    assert.deepEqual(problems, []);
    assert.equal(await page.title(), "УСТРОЙСТВА НА ОСНОВЕ ОПЕРАЦИОННЫХ УСИЛИТЕЛЕЙ");
  });

  test("shows the ten tabs in order, every caption in full on several rows", async () => {
    const shown = await opened.page.$$eval("[role=tab]", (elements) =>
      elements.map((tab) => ({
        name: tab.dataset.name,
        caption: tab.textContent,
        whole: tab.scrollWidth <= tab.clientWidth,
        top: Math.round(tab.getBoundingClientRect().top),
      })),
    );
    assert.deepEqual(
      shown.map(({ name, caption }) => [name, caption]),
      tabs.map(([name, caption]) => [name, caption]),
    );
    assert.ok(shown.every((tab) => tab.whole), JSON.stringify(shown));
    assert.ok(new Set(shown.map((tab) => tab.top)).size >= 2, "the tabs wrap into rows");
  });

  test("starts on the inverting summator's page", async () => {
    const state = await shownState(opened.page);
    assert.deepEqual(state.pages, ["TabSheet2"]);
    assert.deepEqual(state.tabs, ["TabSheet2"]);
  });

  test("a mouse click on a tab shows that page alone, with its schematic drawn", async () => {
    const { page } = opened;
    // Every tab, then back to the first of them: each click leaves exactly one page shown.
    for (const [name, , pictures] of [...tabs, tabs[0]]) {
      const box = await (await page.$(`[role=tab][data-name="${name}"]`)).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      const state = await shownState(page);
      assert.deepEqual(state.pages, [name]);
      assert.deepEqual(state.tabs, [name]);
      assert.deepEqual(
        state.pictures,
        pictures.map((picture) => ({ name: picture, drawn: true })),
      );
    }
  });
});
