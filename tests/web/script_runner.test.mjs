// The node runner for scripted sessions: loads the WebAssembly module and, until the page model is
// in it, refuses to play with a message that says so.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const runner = process.env.OPAMP_WEB_RUNNER ?? `${root}build-web/opamp-lab-script.mjs`;

function run(...args) {
  return spawnSync(process.execPath, [runner, ...args], { encoding: "utf8" });
}

test("refuses a script while the module has no page model", () => {
  const result = run(`${root}tests/scripts/summator_first_click.script`);
  assert.equal(result.status, 1);
  assert.equal(result.stdout, "");
  assert.match(result.stderr, /no page model yet, so it cannot play .*summator_first_click\.script/);
});

test("refuses a missing file or argument with status 2", () => {
  const missing = run(`${root}tests/scripts/no_such.script`);
  assert.equal(missing.status, 2);
  assert.match(missing.stderr, /cannot read .*no_such\.script/);
  const none = run();
  assert.equal(none.status, 2);
  assert.match(none.stderr, /^usage: /);
});
