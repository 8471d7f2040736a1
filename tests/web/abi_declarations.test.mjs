// The C interface declared once: the reader takes every declaration of web/abi's headers as they
// are written and refuses, with the line, one the page could not call; the module built for node
// exports each call the headers declare, the build's export list and TypeScript declaration name
// the same calls, and the page's type check refuses a call that does not match its declaration.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { DeclarationError, readDeclaration, readHeader } from "../../web/abi_declarations.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const headers = readdirSync(`${root}web/abi`).filter((name) => name.endsWith("_abi.h"))
  .map((name) => `web/abi/${name}`);
const declared = headers.flatMap((header) =>
  readHeader(readFileSync(`${root}${header}`, "utf8"), header));

test("a declaration is read as the headers write it", () => {
  const cases = [
    ["const char* opamp_show_page(const char* sheet);", "opamp_show_page", "const char*",
      [["sheet", "const char*"]]],
    ["const char* opamp_lab_state(void);", "opamp_lab_state", "const char*", []],
    ["const char* opamp_chart_menu(const char* chart, bool zoomed);", "opamp_chart_menu",
      "const char*", [["chart", "const char*"], ["zoomed", "bool"]]],
    ["const char* opamp_label_alphabet();", "opamp_label_alphabet", "const char*", []],
    ["void opamp_lab_start(const char *decimalPoint);", "opamp_lab_start", "void",
      [["decimalPoint", "const char*"]]],
    ["double opamp_parse_real(const char* text,\n    int* code);", "opamp_parse_real", "double",
      [["text", "const char*"], ["code", "int*"]]],
    ["const double* opamp_thinned_points(const char* chart, int index, double keyLower,\n" +
      "                                   double keyUpper, int keyPixels, int* count);",
    "opamp_thinned_points", "const double*",
    [["chart", "const char*"], ["index", "int"], ["keyLower", "double"], ["keyUpper", "double"],
      ["keyPixels", "int"], ["count", "int*"]]],
  ];
  for (const [text, name, result, parameters] of cases) {
    const declaration = readDeclaration(text);
    assert.equal(declaration.name, name, text);
    assert.equal(declaration.result, result, text);
    assert.deepEqual(declaration.parameters.map((p) => [p.name, p.type]), parameters, text);
  }
});

test("a declaration the page cannot call is refused with its line", () => {
  const cases = [
    ["std::string opamp_caption(const char* chart);", /lab_abi\.h:4: the type "std::string"/],
    ["const char* opamp_menu(Chart chart);", /lab_abi\.h:4: the type "Chart"/],
    ["long long opamp_count(const char* chart);", /lab_abi\.h:4: the type "long long"/],
    ["const char* opamp_menu(const char*);", /lab_abi\.h:4: a parameter needs a type and a name/],
    ["const char* opamp_a(void); const char* opamp_b(void);", /lab_abi\.h:4: not a declaration/],
    ["const char* chart_menu(const char* chart);", /lab_abi\.h:4: not a declaration/],
    ["const char* opamp_menu(const char* chart)\n}", /lab_abi\.h:4: a declaration without its ;/],
    ["#define OPAMP_SIZE 4", /lab_abi\.h:4: a preprocessor line/],
  ];
  for (const [line, message] of cases) {
    const header = `#pragma once\n\nextern "C" {\n${line}\n}\n`;
    assert.throws(() => readHeader(header, "lab_abi.h"),
      (error) => error instanceof DeclarationError && message.test(error.message), line);
  }
  assert.throws(() => readHeader('extern "C" {\nvoid opamp_a(void);\n', "lab_abi.h"),
    /no closing/);
});

test("each declaration keeps the comment right above it", () => {
  const header = 'extern "C" {\n// Unrelated.\n\n// The first line,\n// the second.\n' +
    "void opamp_a(int up);\nvoid opamp_b(void);\n}\n";
  const [first, second] = readHeader(header, "lab_abi.h");
  assert.deepEqual(first.comment, ["The first line,", "the second."]);
  assert.deepEqual(second.comment, []);
});

test("the module built for node exports every call the headers declare", async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  const module = await createOpampModule();
  assert.ok(declared.length > 20, `${declared.length} declarations read`);
  const missing = declared.filter(({ name }) => typeof module[`_${name}`] !== "function");
  assert.deepEqual(missing.map(({ name }) => name), []);
});

test("the export list and the TypeScript declaration name the headers' calls", () => {
  const built = `${root}build-web/wasm/web/`;
  const wanted = ["_malloc", "_free", ...declared.map(({ name }) => `_${name}`)].sort();
  const exported = readFileSync(`${built}exported_functions.txt`, "utf8").split("\n")
    .filter(Boolean);
  assert.deepEqual([...exported].sort(), wanted);
  const typed = [...readFileSync(`${built}opamp_abi.d.ts`, "utf8").matchAll(/^ {2}(_\w+)\(/gm)]
    .map((match) => match[1]);
  assert.deepEqual(typed.sort(), wanted);
});

test("the page's type check refuses a call unlike its declaration", () => {
  // Inside the worktree, where the type check finds node_modules.
  const folder = mkdtempSync(`${root}build-web/abi-types-`);
  try {
    writeFileSync(`${folder}/probe.ts`, [
      "declare const module: OpampModule;",
      "module._opamp_click_arrow(1, 1);",
      "// @ts-expect-error an argument short",
      "module._opamp_click_arrow(1);",
      "// @ts-expect-error a call no header declares",
      "module._opamp_no_such_call();",
      "// @ts-expect-error nothing comes back from a void call",
      "const started: number = module._opamp_lab_start(1);",
      "export { started };",
      "",
    ].join("\n"));
    writeFileSync(`${folder}/tsconfig.json`, JSON.stringify({
      extends: `${root}web/tsconfig.json`,
      include: [`${folder}/probe.ts`, `${root}web/src/emscripten_module.d.ts`,
        `${root}build-web/wasm/web/*.d.ts`],
    }));
    execFileSync(`${root}node_modules/.bin/tsc`, ["-p", folder], { encoding: "utf8" });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
