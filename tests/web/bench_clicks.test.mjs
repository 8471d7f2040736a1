// The clicks both benchmarks time (bench/clicks.json) must still be clicks that recompute: each
// set-up plays without a refusal or a fault on its page, and each click on the spinner runs the
// page's routine once more. A renamed control or a set-up that leaves the routine refusing would
// otherwise leave the benchmarks timing nothing, which no benchmark run would say.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const runner = process.env.OPAMP_WEB_RUNNER ?? `${root}build-web/opamp-lab-script.mjs`;
const { clicks } = JSON.parse(readFileSync(`${root}bench/clicks.json`, "utf8"));
const folder = mkdtempSync(join(tmpdir(), "bench-clicks-"));
after(() => rmSync(folder, { recursive: true, force: true }));

// The total of every routine's calls, from the lines "calls NAME K".
function totalCalls(lines) {
  return lines.reduce((sum, line) => sum + Number(line.split(" ")[2]), 0);
}

test("bench/clicks.json names each click once", () => {
  assert.ok(clicks.length > 0);
  const names = clicks.map((click) => click.page + click.name);
  assert.equal(new Set(names).size, names.length);
});

// The set-ups all click their spinner up, so the clicks start down, as both benchmarks do: every
// click moves the spinner and runs the page's routine, some pages' twice.
for (const click of clicks) {
  test(`${click.page}${click.name}: the set-up plays and each click recomputes`, () => {
    const script = join(folder, `${click.page}${click.name}.script`);
    const rounds = ["down", "up", "down"].map((arrow) => `click ${click.spinner} ${arrow}\ncalls\nfaults\n`);
    writeFileSync(script, `show ${click.tab}\n${click.setup.join("\n")}\ncalls\nfaults\n${rounds.join("")}`);
    const result = spawnSync(process.execPath, [runner, script], { encoding: "utf8" });
    assert.equal(result.status, 0, result.stderr);
    // "calls" prints a line per routine that ran so far, "faults" how many faults were shown.
    const sections = result.stdout.trim().split(/^faults .*$/m).slice(0, -1);
    assert.equal(sections.length, 4, result.stdout);
    assert.doesNotMatch(result.stdout, /^faults [1-9]/m, "the set-up and the clicks raise no fault");
    const totals = sections.map((section) => totalCalls(section.trim().split("\n")));
    assert.ok(totals[0] > 0, "the set-up runs the routine");
    for (let i = 1; i < totals.length; ++i) assert.ok(totals[i] > totals[i - 1], result.stdout);
  });
}
