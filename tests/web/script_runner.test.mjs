// The node runner plays every scripted session on the WebAssembly model and must print what the
// desktop's players print: the same lines, counts and texts, numbers within a relative 1e-12.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const runner = process.env.OPAMP_WEB_RUNNER ?? `${root}build-web/opamp-lab-script.mjs`;
const scripts = `${root}tests/scripts/`;
const fileVerbs = /^(export|export-page) /m;
const openings = `${root}tests/script_openings/`;
const desktop = resolve(process.env.OPAMP_HEADLESS ?? `${root}build/script/opamp-lab-headless`);

// In a folder of its own, which holds the setups the scripts open and takes the ones they save.
const work = mkdtempSync(join(tmpdir(), "opamp-scripts-"));
for (const setup of readdirSync(`${scripts}setups`)) {
  copyFileSync(`${scripts}setups/${setup}`, join(work, setup));
}

function run(args, locale = "C.UTF-8") {
  const env = { ...process.env, LC_ALL: locale };
  return spawnSync(process.execPath, [runner, ...args], { encoding: "utf8", env, cwd: work });
}

const number = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/;

// Word by word: a word that is a number on both sides may differ in the last digits only, or, when
// both sides are rounding noise at the scale of the line's largest number (the mean of a whole
// number of sine periods), in any digit: WebAssembly's sine differs from glibc's in the last bit.
function assertSameOutput(actual, expected, name) {
  const actualLines = actual.split("\n");
  const expectedLines = expected.split("\n");
  assert.equal(actualLines.length, expectedLines.length, `${name}: line count`);
  expectedLines.forEach((expectedLine, index) => {
    const where = `${name}, line ${index + 1}: "${actualLines[index]}" vs "${expectedLine}"`;
    const actualWords = actualLines[index].split(" ");
    const expectedWords = expectedLine.split(" ");
    assert.equal(actualWords.length, expectedWords.length, where);
    const numbers = expectedWords.filter((word) => number.test(word));
    const scale = Math.max(0, ...numbers.map((word) => Math.abs(Number(word))));
    expectedWords.forEach((word, at) => {
      const other = actualWords[at];
      if (other === word) return;
      assert.ok(number.test(word) && number.test(other), where);
      const [a, b] = [Number(other), Number(word)];
      const noise = Math.max(Math.abs(a), Math.abs(b)) <= 1e-12 * scale;
      assert.ok(noise || Math.abs(a - b) <= 1e-12 * Math.max(Math.abs(a), Math.abs(b)), where);
    });
  });
}

const names = readdirSync(scripts).filter((file) => file.endsWith(".script")).sort();

describe("every scripted session", () => {
  for (const file of names) {
    const name = file.replace(/\.script$/, "");
    const expectedFile = `${scripts}${name}.expected`;
    const text = readFileSync(`${scripts}${file}`, "utf8");
    let expected = null;
    try {
      expected = readFileSync(expectedFile, "utf8");
    } catch {}
    const refused = expected === null || fileVerbs.test(text);
    test(`${name} ${refused ? "is refused" : "plays as on the desktop"}`, () => {
      const result = run([`${scripts}${file}`]);
      if (refused) {
        assert.equal(result.status, 2, result.stderr);
        assert.match(result.stderr, /line \d+:/);
        return;
      }
      assert.equal(result.status, 0, result.stderr);
      assert.equal(result.stderr, "");
      assertSameOutput(result.stdout, expected, name);
    });
  }
});

// Each session again after an opening that shows one or both enlarged windows: the runner prints
// what the desktop's headless player prints for the same opened session.
const noDesktop = !existsSync(desktop) && `no ${desktop}`;
describe("after an opening that shows enlarged windows", { skip: noDesktop }, () => {
  const folder = mkdtempSync(join(tmpdir(), "opamp-openings-"));
  const played = names.filter((file) => {
    const text = readFileSync(`${scripts}${file}`, "utf8");
    return !fileVerbs.test(text) && existsSync(`${scripts}${file.replace(/\.script$/, ".expected")}`);
  });
  for (const opening of readdirSync(openings).filter((file) => file.endsWith(".script")).sort()) {
    for (const file of played) {
      const name = `${file.replace(/\.script$/, "")} after ${opening.replace(/\.script$/, "")}`;
      test(name, () => {
        const script = join(folder, `${name.replaceAll(" ", "_")}.script`);
        const opened = readFileSync(`${openings}${opening}`, "utf8");
        writeFileSync(script, opened + readFileSync(`${scripts}${file}`, "utf8"));
        const result = run([script]);
        assert.equal(result.status, 0, result.stderr);
        const env = { ...process.env, LC_ALL: "C.UTF-8" };
        const reference = spawnSync(desktop, [script], { encoding: "utf8", env, cwd: work });
        assert.equal(reference.status, 0, reference.stderr);
        assertSameOutput(result.stdout, reference.stdout, name);
      });
    }
  }
});

// No script shows a field the model wrote with a fraction, so a decimal comma changes no line.
describe("under a locale with a decimal comma", () => {
  const sample = ["am_modulator_spectrum", "antilog_amp_typed_range", "lab_summator_measure"];
  for (const locale of ["ru_RU.UTF-8", "de_DE.UTF-8"]) {
    for (const name of sample) {
      test(`${name} plays the same under ${locale}`, () => {
        const result = run([`${scripts}${name}.script`], locale);
        assert.equal(result.status, 0, result.stderr);
        assertSameOutput(result.stdout, readFileSync(`${scripts}${name}.expected`, "utf8"), name);
      });
    }
  }
});

test("refuses a missing file or argument with status 2", () => {
  const missing = run([`${scripts}no_such.script`]);
  assert.equal(missing.status, 2);
  assert.match(missing.stderr, /cannot read .*no_such\.script/);
  const none = run([]);
  assert.equal(none.status, 2);
  assert.match(none.stderr, /^usage: /);
});
