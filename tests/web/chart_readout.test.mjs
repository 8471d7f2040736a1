// The hover readout is the lab's: over the summator's output and its frequency response, the text
// and the ringed point the page shows are what the module built for node reads for the same
// mouse on the same plotting area and spans, desktop-sized and on a phone with touch, where the
// page stands scaled.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { afterRedraw, centreOf, openWithSummatorCurve } from "./browser.mjs";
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
  opened = await openWithSummatorCurve();
  module = await createOpampModule();
  withText(".", (point) => module._opamp_lab_start(point));
  withText("UpDown5", (name) => module._opamp_click_arrow(name, 1));
});

after(async () => {
  await opened?.browser.close();
});

// The plotting area as the chart's picture draws it: the white rectangle of its SVG export.
async function plottingArea(page, chart) {
  const { x, y } = await centreOf(page, chart);
  const saved = await downloadOf(opened.browser, async () => {
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("[role=menu]:not([hidden])");
    const entry = await centreOf(page, '[role=menu] [data-name="saveSvg"]');
    await page.mouse.click(entry.x, entry.y);
  });
  const svg = saved.bytes.toString("utf8");
  const rects = [...svg.matchAll(/<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="#ffffff"\/>/gi)]
    .map((match) => match.slice(1, 5).map(Number))
    .map(([left, top, width, height]) => ({ left, top, width, height }));
  assert.ok(rects.length > 0, "the export draws a plotting area");
  return rects.reduce((a, b) => (a.width * a.height >= b.width * b.height ? a : b));
}

// The mouse at fractions of the chart's box on screen, and where that is in the chart's own
// pixels; the readout shown there: its lines and where its rings stand, a ring's radius (4 px)
// above and left of the point.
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
    const rings = [...element.querySelectorAll(".chart-readout-mark")].map((mark) => ({
      left: parseFloat(mark.style.left), top: parseFloat(mark.style.top),
    }));
    return { lines, rings };
  });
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
const charts = [["the output against time", "Chart11"], ["the frequency response", "Chart10"]];
const places = [[0.2, 0.5], [0.5, 0.3], [0.63, 0.6], [0.85, 0.45], [0.02, 0.5]];

describe("the hover readout is the lab's", () => {
  for (const [device, viewport] of viewports) {
    for (const [what, name] of charts) {
      test(`over ${what}, ${device}`, async () => {
        const { page } = opened;
        await page.setViewport(viewport);
        await afterRedraw(page);
        const chart = `[data-name="${name}"]`;
        const area = await plottingArea(page, chart);
        const spans = withText(name, (named) => answer(module._opamp_chart_spans(named, area.width, area.height)));
        let read = 0;
        for (const [along, down] of places) {
          const { mouse, shown } = await readoutAt(page, chart, along, down);
          const lines = labReadout(name, mouse, area, spans);
          const where = `${name} at ${mouse.x.toFixed(1)}, ${mouse.y.toFixed(1)}`;
          if (!lines.length) {
            assert.equal(shown, null, where);
            continue;
          }
          read += 1;
          assert.deepEqual(shown?.lines, lines.map((line) => line.text), where);
          const ringed = lines.filter((line) => line.ringed);
          assert.equal(shown.rings.length, ringed.length, where);
          ringed.forEach((line, i) => {
            assert.ok(Math.abs(shown.rings[i].left - (line.pixelX - 4)) < 1e-6, `${where}: ring x`);
            assert.ok(Math.abs(shown.rings[i].top - (line.pixelY - 4)) < 1e-6, `${where}: ring y`);
          });
        }
        assert.ok(read >= 3, `${read} places read`);
        await page.mouse.move(1, 1);
      });
    }
  }
});
