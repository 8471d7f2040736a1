// The charts' axes as the browser draws them: no two tick labels touch at any span a page's
// spinners and typed extremes reach, and stacked charts with one time axis share their plotting
// area's left edge and their moments, desktop-sized and phone-sized with touch.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { afterRedraw, clickCentre, openPage, setViewportSettled } from "./browser.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
let description;
let session;

before(async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  const module = await createOpampModule();
  module._opamp_lab_start();
  description = JSON.parse(module.UTF8ToString(module._opamp_lab_description()));
  session = await openPage();
});

after(async () => {
  await session?.browser.close();
});

// Every text a chart's canvas draws upright and its plotting area (the largest white fill), in
// the page's pixels, kept from the canvas's last clearing on. In this document and in every one
// after it: a change of viewport to a phone's reloads the page.
const watchedPages = new WeakSet();
async function watchCanvases(page) {
  if (!watchedPages.has(page)) {
    watchedPages.add(page);
    await page.evaluateOnNewDocument(watchCanvasesHere);
  }
  await page.evaluate(watchCanvasesHere);
  await page.waitForSelector('[role=tab][data-name="TabSheet2"]');
}

function watchCanvasesHere() {
  {
    const prototype = CanvasRenderingContext2D.prototype;
    if (prototype.watched) return;
    prototype.watched = true;
    const { clearRect, fillText, fillRect } = prototype;
    const onPage = (context, x, y) => {
      const t = context.getTransform();
      const box = context.canvas.getBoundingClientRect();
      const scale = context.canvas.width / box.width;
      return { x: box.left + (t.a * x + t.c * y + t.e) / scale,
        y: box.top + (t.b * x + t.d * y + t.f) / scale, scale: t.a / scale };
    };
    prototype.clearRect = function (x, y, width, height) {
      if (x === 0 && y === 0 && width >= this.canvas.width) this.canvas.drawn = { texts: [], area: null };
      return clearRect.call(this, x, y, width, height);
    };
    prototype.fillText = function (text, x, y, ...rest) {
      const drawn = this.canvas.drawn;
      if (drawn && this.getTransform().b === 0) {
        const metrics = this.measureText(text);
        const at = onPage(this, x, y);
        drawn.texts.push({ text, x: at.x, y: at.y, font: this.font, align: this.textAlign,
          width: metrics.width * at.scale,
          height: (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) * at.scale });
      }
      return fillText.call(this, text, x, y, ...rest);
    };
    prototype.fillRect = function (x, y, width, height) {
      const drawn = this.canvas.drawn;
      const white = String(this.fillStyle).toLowerCase() === "#ffffff";
      if (drawn && white) {
        const from = onPage(this, x, y);
        const to = onPage(this, x + width, y + height);
        const pixel = this.canvas.getBoundingClientRect().width / this.canvas.width;
        const area = { left: from.x, right: to.x, size: (to.x - from.x) * (to.y - from.y), pixel };
        if (!drawn.area || area.size > drawn.area.size) drawn.area = area;
      }
      return fillRect.call(this, x, y, width, height);
    };
  }
}

// What the current page's charts drew last.
function drawnCharts(page) {
  return page.$$eval("[role=tabpanel]:not([hidden]) .chart canvas",
    (canvases) => canvases.filter((canvas) => canvas.drawn && canvas.getClientRects().length > 0)
      .map((canvas) => ({ name: canvas.parentElement.dataset.name, ...canvas.drawn })));
}

function labelsTouching(chart) {
  const labels = chart.texts.filter((text) => text.font.includes("11px"));
  const problems = [];
  const check = (row, from, to) => {
    for (let i = 1; i < row.length; ++i) {
      const gap = from(row[i]) - to(row[i - 1]);
      if (gap < 1) problems.push(`${chart.name} "${row[i - 1].text}" | "${row[i].text}" ${gap.toFixed(1)}`);
    }
  };
  const bottom = labels.filter((label) => label.align === "center").sort((a, b) => a.x - b.x);
  check(bottom, (l) => l.x - l.width / 2, (l) => l.x + l.width / 2);
  const left = labels.filter((label) => label.align === "right").sort((a, b) => a.y - b.y);
  check(left, (l) => l.y - l.height / 2, (l) => l.y + l.height / 2);
  return problems;
}

async function expectLabelsApart(page, where) {
  await afterRedraw(page);
  const problems = (await drawnCharts(page)).flatMap(labelsTouching);
  assert.deepEqual(problems, [], where);
}

// The first press comes from the keyboard; the rest, hundreds on a long spinner, are the same key
// events sent to the focused spinner within the page, so that a walk costs no round trip a press.
async function pressKeys(page, selector, key, count) {
  await page.focus(selector);
  await page.keyboard.press(key);
  await page.$eval(selector, (element, key, more) => {
    for (let i = 0; i < more; ++i) {
      element.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    }
  }, key, count - 1);
}

async function retype(page, field, text) {
  await page.focus(`[data-name="${field}"]`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

async function closeFaults(page) {
  for (;;) {
    if (!(await page.$("dialog[role=alertdialog][open]"))) return;
    await clickCentre(page, "dialog[role=alertdialog][open] button");
  }
}

const kTypedExtremes = ["0.0011", "1e-9", "7.25", "12345.678", "1e9", "-1e9", "1e300"];

test("no two tick labels touch at any span of any page", { timeout: 600000 }, async () => {
  const { page } = session;
  await watchCanvases(page);
  for (const sheet of description.pages) {
    await clickCentre(page, `[role=tab][data-name="${sheet.sheet}"]`);
    for (const spinner of sheet.spinners ?? []) {
      const positions = Math.floor((spinner.max - spinner.min) / Math.max(spinner.increment, 1)) + 1;
      const quarter = Math.max(Math.floor(positions / 4), 1);
      for (const key of ["ArrowUp", "ArrowDown"]) {
        for (let walked = 0; walked < positions + quarter; walked += quarter) {
          await pressKeys(page, `[data-name="${spinner.name}"]`, key, quarter);
          await closeFaults(page);
          await expectLabelsApart(page, `${sheet.sheet} ${spinner.name} ${key}`);
        }
      }
    }
    for (const field of (sheet.fields ?? []).filter((entry) => entry.editable)) {
      for (const typed of kTypedExtremes) {
        await retype(page, field.name, typed);
        await closeFaults(page);
        await expectLabelsApart(page, `${sheet.sheet} ${field.name} = ${typed}`);
      }
      await retype(page, field.name, field.text);
      await closeFaults(page);
    }
  }
});

test("stacked charts share their left edge and their moments, desktop and phone", async () => {
  const { page } = session;
  const cases = [
    ["TabSheet3", [["UpDown8", 999], ["UpDown9", 400]], "Chart12", "Chart13"],
    ["TabSheet3", [["UpDown8", 5]], "Chart12", "Chart13"],
    ["TabSheet8", [["UpDown28", 9]], "Chart14", "Chart15"],
  ];
  // At its own size the page's pixels are the screen's, and the edges meet exactly; scaled, each
  // canvas rounds to the screen's pixels by itself, so they meet within one.
  const viewports = [
    { width: description.width + 16, height: description.height + 16, exact: true },
    { width: 1024, height: 768 },
    { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  ];
  for (const viewport of viewports) {
    const { exact, ...size } = viewport;
    // A tab measured before the page has scaled itself to the new viewport is clicked where
    // another tab then stands, and the page stays on the previous sheet.
    await setViewportSettled(page, size);
    await watchCanvases(page);
    for (const [sheet, clicks, upperName, lowerName] of cases) {
      await clickCentre(page, `[role=tab][data-name="${sheet}"]`);
      assert.equal(await page.$eval("[role=tab][aria-selected=true]", (tab) => tab.dataset.name),
        sheet, `${viewport.width} px: the click on the tab shows its page`);
      // The runs are over when the presses are; the charts draw in the next frame.
      for (const [spinner, count] of clicks) {
        await pressKeys(page, `[data-name="${spinner}"]`, "ArrowUp", count);
      }
      await page.waitForFunction((names) => names.every((name) => {
        const shown = `[role=tabpanel]:not([hidden]) [data-name="${name}"] canvas`;
        return [...document.querySelectorAll(shown)].some((canvas) => canvas.drawn?.area &&
          canvas.drawn.texts.some((text) => text.text === "0" && text.align === "center"));
      }), {}, [upperName, lowerName]);
      await afterRedraw(page);
      const charts = await drawnCharts(page);
      const upper = charts.find((chart) => chart.name === upperName);
      const lower = charts.find((chart) => chart.name === lowerName);
      const where = `${viewport.width} px, ${sheet} ${JSON.stringify(clicks)}`;
      assert.ok(upper?.area && lower?.area, `${where} ${JSON.stringify(charts.map((c) => [c.name, c.area]))}`);
      const within = exact ? 0.001 : upper.area.pixel + 0.001;
      const apart = (a, b, what) => assert.ok(Math.abs(a - b) <= within, `${where}: ${what} ${a} ${b}`);
      apart(upper.area.left, lower.area.left, "left edges");
      apart(upper.area.right, lower.area.right, "right edges");
      const zero = (chart) => chart.texts.find((text) => text.text === "0" && text.align === "center");
      apart(zero(upper).x, zero(lower).x, "t = 0");
      for (const [spinner, count] of clicks) {
        await pressKeys(page, `[data-name="${spinner}"]`, "ArrowDown", count);
      }
    }
  }
});
