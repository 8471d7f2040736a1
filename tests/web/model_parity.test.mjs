// The WebAssembly model against the desktop's on sessions no one wrote by hand: seeded walks over
// every page's editable fields (with texts at and past the double range: 1e-308, 1e308, 1e400, 0,
// a lone minus) and spinners, with the waveform windows' double-clicks. Faults, routine calls and
// every series' point count must be the same, text for text: the WebAssembly build has no
// floating-point flags of the processor, so each overflow the desktop reports must be raised by
// the model itself. Needs the desktop's opamp-lab-headless (OPAMP_HEADLESS, or build/).
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { before, describe, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const runner = process.env.OPAMP_WEB_RUNNER ?? `${root}build-web/opamp-lab-script.mjs`;
const desktop = process.env.OPAMP_HEADLESS ?? `${root}build/script/opamp-lab-headless`;
const require = createRequire(import.meta.url);

const texts = ["0", "-0", "-", "1e-308", "-1e-308", "1e-320", "1e308", "-1e308", "1e400", "1e30",
  "1e-30", "5", "-5", "-1", "2", "0.001", "1000000", "99.001", ""];
const seeds = Array.from({ length: 24 }, (_, i) => i + 1);

let pages;

before(async () => {
  const module = await require(`${root}build-web/wasm/web/opamp_node.js`)();
  const point = module._malloc(2);
  module.stringToUTF8(".", point, 2);
  module._opamp_lab_start(point);
  pages = JSON.parse(module.UTF8ToString(module._opamp_lab_description())).pages;
});

// A walk of `steps` actions, each followed by the readings compared.
function walk(seed, steps) {
  let state = seed;
  const random = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
  const pick = (items) => items[Math.floor(random() * items.length)];
  const lines = [];
  for (let i = 0; i < steps; ++i) {
    const page = pick(pages);
    const fields = page.fields.filter((field) => field.editable);
    if (random() < 0.5 && fields.length) {
      const field = pick(fields).name;
      const text = pick(texts);
      lines.push(text ? `paste ${field} ${text}` : `clear ${field}`);
    } else if (page.spinners.length) {
      const arrow = random() < 0.5 ? "up" : "down";
      lines.push(`click ${pick(page.spinners).name} ${arrow} ${1 + Math.floor(random() * 30)}`);
    }
    const waveform = page.charts.find((chart) => chart.doubleClick);
    if (waveform && random() < 0.15) lines.push(`dblclick ${waveform.name}`);
    lines.push("faults", "calls");
    for (const chart of page.charts) for (const series of chart.series) lines.push(`count ${series.name}`);
  }
  return `${lines.join("\n")}\n`;
}

function play(program, args) {
  const result = spawnSync(program, args, { encoding: "utf8", env: { ...process.env, LC_ALL: "C.UTF-8" } });
  return `${result.stdout}${result.stderr}status ${result.status}\n`;
}

describe("the WebAssembly model against the desktop's", { skip: !existsSync(desktop) && `no ${desktop}` }, () => {
  const folder = mkdtempSync(join(tmpdir(), "opamp-parity-"));
  for (const seed of seeds) {
    test(`walk ${seed}`, () => {
      const script = join(folder, `walk${seed}.script`);
      writeFileSync(script, walk(seed, 60));
      assert.equal(play(process.execPath, [runner, script]), play(desktop, [script]));
    });
  }
});
