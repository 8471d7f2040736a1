// The core's number rules as the WebAssembly module answers them: a field's text parsed as a page
// reads it, then written back as a field shows a number.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
let module;

before(async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  module = await createOpampModule();
});

function shown(text) {
  const bytes = module.lengthBytesUTF8(text) + 1;
  const textPointer = module._malloc(bytes);
  const codePointer = module._malloc(4);
  try {
    module.stringToUTF8(text, textPointer, bytes);
    const value = module._opamp_parse_real(textPointer, codePointer);
    const code = module.getValue(codePointer, "i32");
    if (code !== 0) return `не число: знак ${code}`;
    return module.UTF8ToString(module._opamp_real_to_text(value));
  } finally {
    module._free(codePointer);
    module._free(textPointer);
  }
}

test("a typed number goes through the core's number rules", () => {
  const cases = [
    ["2.5E-3", "0.0025"],
    ["1.5e20", "1.5E20"],
    ["1e15", "1E15"],
    ["0.0000001", "1E-7"],
    ["562917345355880.38", "562917345355880"],
    ["999999999999999", "999999999999999"],
    ["-0", "0"],
    ["1E-400", "0"],
    ["1e400", "INF"],
    ["1,5", "не число: знак 2"],
    ["", "не число: знак 1"],
  ];
  for (const [typed, expected] of cases) assert.equal(shown(typed), expected, typed);
});
