// Where the charts put their ticks: about five labelled ones at a step of 1, 2, 2.5 or 5 times a
// power of ten (never below the chart's smallest step), four minor ticks between them, decades on a
// logarithmic axis.
import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import { before, test } from "node:test";
import { build } from "esbuild";

const root = fileURLToPath(new URL("../..", import.meta.url));
let ticks;

before(async () => {
  const bundled = await build({
    entryPoints: [`${root}web/src/chart_ticks.ts`],
    bundle: true,
    format: "esm",
    write: false,
    logLevel: "silent",
  });
  const code = bundled.outputFiles[0].text;
  ticks = await import(`data:text/javascript;base64,${Buffer.from(code).toString("base64")}`);
});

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
  for (const [lower, upper, minimum, major] of cases) {
    assert.deepEqual(near(ticks.linearTicks(lower, upper, minimum).major), major, `${lower}..${upper}`);
  }
});

test("four minor ticks lie between two labelled ones, also before the first", () => {
  const { major, minor } = ticks.linearTicks(0.5, 5);
  assert.deepEqual(major, [1, 2, 3, 4, 5]);
  assert.deepEqual(near(minor), [0.6, 0.8, 1.2, 1.4, 1.6, 1.8, 2.2, 2.4, 2.6, 2.8, 3.2, 3.4, 3.6,
    3.8, 4.2, 4.4, 4.6, 4.8]);
});

test("a logarithmic axis is labelled by decades, with eight minor ticks in each", () => {
  const { major, minor } = ticks.logarithmicTicks(0.5, 20000);
  assert.deepEqual(near(major), [1, 10, 100, 1000, 10000]);
  assert.deepEqual(near(minor.filter((tick) => tick > 1 && tick < 10)), [2, 3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(near(ticks.logarithmicTicks(1e-3, 1e9).major), [1e-2, 1, 1e2, 1e4, 1e6, 1e8]);
  assert.deepEqual(near(ticks.logarithmicTicks(2, 9).major), [2, 3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(ticks.logarithmicTicks(-1, 10), { major: [], minor: [] });
});
