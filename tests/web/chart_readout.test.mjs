// The hover readout is the lab's: over the summator's output and its frequency response, the text
// and the ringed point the page shows are what the module built for node reads for the same
// mouse on the same plotting area and spans, desktop-sized and on a phone with touch, where the
// page stands scaled; and the keys step it along the curve by the desktop's pages.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, openPage } from "./browser.mjs";
import { downloadOf } from "./downloads.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);

let opened;
let module;

function withText(value, run) {
  const bytes = module.lengthBytesUTF8(value) + 1;
  const pointer = module._malloc(bytes);
  module.stringToUTF8(value, pointer, bytes);
  try {
    return run(pointer);
  } finally {
    module._free(pointer);
  }
}

const answer = (pointer) => JSON.parse(module.UTF8ToString(pointer));

// The lab in node in the page's state: one click on Uc1.
before(async () => {
  opened = await openPage();
  module = await createOpampModule();
  withText(".", (point) => module._opamp_lab_start(point));
  withText("UpDown5", (name) => module._opamp_click_arrow(name, 1));
});

after(async () => {
  await opened?.browser.close();
});

// The plotting area as the chart's picture draws it: a white rectangle of its SVG export.
async function plottingArea(page, chart) {
  // By the keyboard: on a phone a mouse button just after a tap counts as the tap's own.
  const saved = await downloadOf(opened.browser, async () => {
    await page.focus(chart);
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.waitForSelector("[role=menu]:not([hidden])");
    const entry = await centreOf(page, '[role=menu] [data-name="saveSvg"]');
    await page.mouse.click(entry.x, entry.y);
  });
  const svg = saved.bytes.toString("utf8");
  const rects = [...svg.matchAll(/<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="#ffffff"\/>/gi)]
    .map((match) => match.slice(1, 5).map(Number))
    .map(([left, top, width, height]) => ({ left, top, width, height }));
  // The first fills the picture's background, the next the plotting area.
  assert.ok(rects.length > 1, "the export draws a plotting area");
  return rects[1];
}

// The mouse at fractions of the chart's box on screen, and where that is in the chart's own
// pixels; the readout shown there: its lines and where its rings stand.
async function readoutAt(page, chart, along, down) {
  const box = await (await page.$(chart)).boundingBox();
  const scale = await page.$eval(chart, (element) => element.offsetWidth / element.getBoundingClientRect().width);
  const screen = { x: box.x + box.width * along, y: box.y + box.height * down };
  await page.mouse.move(screen.x, screen.y);
  await afterRedraw(page);
  const shown = await page.$eval(chart, (element) => {
    const box = element.querySelector('[data-name="readout"]');
    if (box.hidden) return null;
    const lines = [...box.children].map((line) => line.textContent);
    // A ring's box stands a radius (4 px) above and left of its point.
    const rings = [...element.querySelectorAll(".chart-readout-mark")].map((mark) => ({
      x: parseFloat(mark.style.left) + 4, y: parseFloat(mark.style.top) + 4,
    }));
    return { lines, rings };
  });
  await page.mouse.move(1, 1);
  return { mouse: { x: (screen.x - box.x) * scale, y: (screen.y - box.y) * scale }, shown };
}

function labReadout(chart, mouse, area, spans) {
  return withText(chart, (name) => answer(module._opamp_chart_readout(name, mouse.x, mouse.y,
    area.left, area.top, area.width, area.height, spans.keys[0], spans.keys[1], spans.values[0],
    spans.values[1], 0)));
}

const viewports = [
  ["desktop", { width: 1024, height: 768 }],
  ["a phone with touch", { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
];
const charts = ["Chart11", "Chart10"];
// Across the plotting area, and one place left of it, over the left axis.
const places = [[0.2, 0.5], [0.5, 0.3], [0.63, 0.6], [0.72, 0.45], [0.02, 0.5]];

// The page opened afresh at a size, the summator's curves drawn by a click on Uc1's up arrow, or
// a tap on a phone.
async function drawnOn(page, viewport) {
  await page.setViewport(viewport);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-core]", { timeout: 30000 });
  const arrow = await centreOf(page, '[data-name="UpDown5"] [data-arrow="up"]');
  if (viewport.hasTouch) await page.touchscreen.tap(arrow.x, arrow.y);
  else await page.mouse.click(arrow.x, arrow.y);
  await afterRedraw(page);
}

// The plotting area's edges are known from the export to the nearest pixel only: the lab is
// asked for mouse positions within a pixel of it, one of which must read what the page shows.
function assertTheLabs(name, mouse, shown, area, spans) {
  const where = `${name} at ${mouse.x.toFixed(1)}, ${mouse.y.toFixed(1)}`;
  const offsets = Array.from({ length: 41 }, (_, i) => (i - 20) / 20);
  const answers = offsets.map((dx) => labReadout(name, { x: mouse.x + dx, y: mouse.y }, area, spans));
  const texts = (lines) => lines.map((line) => line.text);
  const matching = answers.find((lines) => JSON.stringify(texts(lines)) === JSON.stringify(shown?.lines ?? []));
  assert.ok(matching, `${where}: ${JSON.stringify(shown?.lines)} against ${JSON.stringify(texts(answers[20]))}`);
  const ringed = matching.filter((line) => line.ringed);
  assert.equal(shown?.rings.length ?? 0, ringed.length, where);
  ringed.forEach((line, i) => {
    assert.ok(Math.abs(shown.rings[i].x - line.pixelX) <= 1, `${where}: ring x ${shown.rings[i].x} ${line.pixelX}`);
    assert.ok(Math.abs(shown.rings[i].y - line.pixelY) <= 1, `${where}: ring y ${shown.rings[i].y} ${line.pixelY}`);
  });
}

describe("the hover readout is the lab's", () => {
  for (const name of charts) {
    test(`over ${name}, desktop-sized and on a phone with touch`, async () => {
      const { page } = opened;
      const chart = `[data-name="${name}"]`;
      for (const [device, viewport] of viewports) {
        await drawnOn(page, viewport);
        const area = await plottingArea(page, chart);
        await page.keyboard.press("Escape");
        const spans = withText(name, (named) => answer(module._opamp_chart_spans(named, area.width, area.height)));
        let read = 0;
        for (const [along, down] of places) {
          const { mouse, shown } = await readoutAt(page, chart, along, down);
          assertTheLabs(name, mouse, shown, area, spans);
          if (shown) read += 1;
        }
        assert.ok(read >= 3, `${device}: ${read} places read`);
      }
    });
  }
});

// The summator's output has 4000 points half a microsecond apart: a page is a tenth of them,
// 200 µs, as on the desktop.
test("with cursor A steered, Page Down and Page Up step the readout by a tenth of the curve", async () => {
  const { page } = opened;
  await drawnOn(page, viewports[0][1]);
  const chart = '[data-name="Chart11"]';
  const { x, y } = await centreOf(page, chart);
  await page.mouse.click(x, y, { button: "right" });
  await page.waitForSelector("[role=menu]:not([hidden])");
  const entry = await centreOf(page, '[role=menu] [data-name="cursors"]');
  await page.mouse.click(entry.x, entry.y);
  await page.focus(chart);
  await page.keyboard.press("KeyA");
  await page.keyboard.press("Home");
  const readTime = async () => {
    const text = await page.$eval(`${chart} [data-name="readout"]`, (box) => (box.hidden ? "" : box.textContent));
    const match = /^t = (-?[\d.]+) мкс,/.exec(text);
    assert.ok(match, text);
    return Number(match[1]);
  };
  assert.equal(await readTime(), 0);
  await page.keyboard.press("PageDown");
  assert.equal(await readTime(), 200);
  await page.keyboard.press("PageDown");
  assert.equal(await readTime(), 400);
  await page.keyboard.press("PageUp");
  assert.equal(await readTime(), 200);
  await page.keyboard.press("End");
  await page.keyboard.press("PageDown");
  assert.equal(await readTime(), 1999.5);
});
