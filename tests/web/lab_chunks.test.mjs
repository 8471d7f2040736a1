// The module's calls behind the browser's chart menu, on the WebAssembly build for node: a chart's
// table handed out in chunks is the whole table byte for byte and stops once its series change;
// pinned copies count in the automatic spans and are read after the chart's own series.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, describe, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);

let module;

function call(name, ...args) {
  const pointers = [];
  const converted = args.map((arg) => {
    if (typeof arg !== "string") return arg;
    const bytes = module.lengthBytesUTF8(arg) + 1;
    const pointer = module._malloc(bytes);
    module.stringToUTF8(arg, pointer, bytes);
    pointers.push(pointer);
    return pointer;
  });
  const result = module[`_opamp_${name}`](...converted);
  pointers.forEach((pointer) => module._free(pointer));
  return result;
}

const text = (name, ...args) => module.UTF8ToString(call(name, ...args));

function chunked(chart, point, rows) {
  const total = call("csv_begin", chart, point);
  const parts = [];
  let calls = 0;
  for (;;) {
    const length = call("csv_next", rows);
    ++calls;
    if (length <= 0) return { total, text: parts.join(""), calls, last: length };
    parts.push(Buffer.from(module.HEAPU8.subarray(call("csv_chunk"), call("csv_chunk") + length)).toString("utf8"));
  }
}

before(async () => {
  module = await createOpampModule();
  call("lab_start", ".");
  // Uc1 up by one: 4000 time points of Uвых(t) on Chart11.
  text("click_arrow", "UpDown5", 1);
});

describe("a chart's table in chunks", () => {
  for (const [point, rows] of [[".", 1], [".", 999], [",", 4000], [".", 1e9]]) {
    test(`${rows} rows a chunk with "${point}" for the decimal point is the whole table`, () => {
      const whole = text("chart_csv", "Chart11", point);
      const parts = chunked("Chart11", point, rows);
      assert.equal(parts.total, 4000);
      assert.equal(parts.last, 0);
      assert.equal(parts.text, whole);
      assert.equal(parts.calls, Math.ceil(4000 / Math.min(rows, 4000)) + 1);
    });
  }

  test("a chart with no curve has no table, and a change of its series stops the table begun", () => {
    assert.equal(call("csv_begin", "Chart12", "."), -1);
    assert.equal(call("csv_begin", "Chart11", "."), 4000);
    assert.ok(call("csv_next", 100) > 0);
    // Uc1 up: the curve is refilled with as many points as before.
    text("click_arrow", "UpDown5", 1);
    assert.equal(call("csv_next", 100), -1);
    assert.equal(call("csv_next", 100), 0, "nothing is left to write");
  });
});

describe("pinned copies", () => {
  test("count in the automatic spans and are read after the chart's own series", () => {
    // Uc1 as it stands, pinned; two steps up: the copy stays beneath the live curve.
    const before = JSON.parse(text("chart_spans", "Chart10", 300, 200));
    const pinned = JSON.parse(text("pin_curves", "Chart10", 1));
    assert.equal(pinned.alpha, 70);
    assert.deepEqual(pinned.copies, [0]);
    text("click_arrow", "UpDown5", 1);
    text("click_arrow", "UpDown5", 1);
    const withCopy = JSON.parse(text("chart_spans", "Chart10", 300, 200));
    const count = module._malloc(4);
    const copy = call("thinned_points", "Chart10", 2, 1, 10000, 300, count);
    const copied = module.getValue(count, "i32");
    assert.ok(copied > 2, `${copied} points of the copy`);
    const top = Math.max(...Array.from({ length: copied }, (_, i) => module.HEAPF64[copy / 8 + 2 * i + 1]));
    module._free(count);
    assert.ok(Math.abs(top - before.values[1]) < 0.1 * before.values[1], `the copy keeps ${top}`);
    assert.ok(withCopy.values[0] <= before.values[0] + 1e-9, "the copy's low values stay in view");

    assert.deepEqual(JSON.parse(text("pin_curves", "Chart10", 0)).copies, []);
    const without = JSON.parse(text("chart_spans", "Chart10", 300, 200));
    assert.ok(without.values[0] > withCopy.values[0], "taken away, the span shrinks to the live curve");
  });
});
