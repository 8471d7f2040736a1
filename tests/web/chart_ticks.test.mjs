// Where the charts put their ticks, as the lab's WebAssembly module chooses them for the page:
// about five labelled ones at a step of 1, 2, 2.5 or 5 times a power of ten (never below the
// chart's smallest step), four minor ticks between them, decades on a logarithmic axis, and a
// larger step wherever labels would crowd.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
let module;
let alphabet;

before(async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  module = await createOpampModule();
  alphabet = module.UTF8ToString(module._opamp_label_alphabet());
});

// About the 11-pixel Liberation Sans of the labels: digits 6 px, space and point 3, minus 4.
function sansMetrics() {
  const advance = { " ": 3, ".": 3, "-": 4 };
  return [...alphabet].map((character) => advance[character] ?? 6).concat(13);
}

function ticks(lower, upper, { pixels = 400, vertical = false, logarithmic = false,
  minimumStep = 0 } = {}) {
  const metrics = sansMetrics();
  const address = module._malloc(metrics.length * 8);
  try {
    module.HEAPF64.set(metrics, address / 8);
    const text = module.UTF8ToString(module._opamp_axis_ticks(lower, upper, pixels,
      vertical ? 1 : 0, logarithmic ? 1 : 0, vertical ? 4 : 3, vertical ? 0 : 1, minimumStep, 10, 0,
      address));
    return JSON.parse(text);
  } finally {
    module._free(address);
  }
}

const near = (values) => values.map((value) => Number(value.toPrecision(12)));

test("linear axes step by 1, 2, 2.5 or 5 times a power of ten", () => {
  const cases = [
    [0, 5, 0, [0, 1, 2, 3, 4, 5]],
    [0, 2000, 0, [0, 500, 1000, 1500, 2000]],
    [-3.2, 3.2, 0, [-3, -2, -1, 0, 1, 2, 3]],
    [2.45, 3.05, 0, [2.5, 2.6, 2.7, 2.8, 2.9, 3]],
    [0, 1, 0, [0, 0.2, 0.4, 0.6, 0.8, 1]],
    [0, 12, 0, [0, 2.5, 5, 7.5, 10]],
    [0, 5, 2, [0, 2, 4]],
    [-650, 650, 0, [-500, -250, 0, 250, 500]],
  ];
  for (const [lower, upper, minimumStep, major] of cases) {
    assert.deepEqual(near(ticks(lower, upper, { minimumStep }).major), major, `${lower}..${upper}`);
  }
});

test("four minor ticks lie between two labelled ones, also before the first", () => {
  const { major, minor } = ticks(0.5, 5);
  assert.deepEqual(major, [1, 2, 3, 4, 5]);
  assert.deepEqual(near(minor), [0.6, 0.8, 1.2, 1.4, 1.6, 1.8, 2.2, 2.4, 2.6, 2.8, 3.2, 3.4, 3.6,
    3.8, 4.2, 4.4, 4.6, 4.8]);
});

test("a logarithmic axis is labelled by decades, with eight minor ticks in each", () => {
  const log = { logarithmic: true };
  const { major, minor } = ticks(0.5, 20000, log);
  assert.deepEqual(near(major), [1, 10, 100, 1000, 10000]);
  assert.deepEqual(near(minor.filter((tick) => tick > 1 && tick < 10)), [2, 3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(near(ticks(1e-3, 1e9, log).major), [1e-2, 1, 1e2, 1e4, 1e6, 1e8]);
  assert.deepEqual(near(ticks(2, 9, log).major), [2, 3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(ticks(-1, 10, log), { major: [], minor: [], labels: [] });
});

test("labels that would crowd their axis take a larger step", () => {
  // Two periods at F = 0.0011 kHz, 1 818 182 µs on the comparator's 350-pixel time axis.
  assert.deepEqual(ticks(0, 1818182, { pixels: 350 }).labels,
    ["0", "500 000", "1 000 000", "1 500 000"]);
  assert.deepEqual(ticks(-15, 15, { pixels: 60, vertical: true }).labels, ["-10", "0", "10"]);
});
