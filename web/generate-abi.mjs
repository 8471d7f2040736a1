// Writes, from the C interface's headers (web/abi/*_abi.h), what the build needs to reach every
// call in them:
//   node web/generate-abi.mjs --exports LIST --types DTS HEADER...
// LIST is emcc's export list (one symbol a line, for -sEXPORTED_FUNCTIONS=@LIST), DTS the
// TypeScript declaration of the module's functions, `interface OpampAbi`. With neither, the
// headers are only read. A declaration it cannot read ends it with status 1 and the line.
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import { DeclarationError, readDeclaration, readHeader } from "./abi_declarations.mjs";

// The module's allocator, through which the page hands over texts and arrays.
const kRuntime = ["void* malloc(int bytes);", "void free(void* pointer);"];

function typeScript(declaration) {
  const comment = declaration.comment.length
    ? [`  /**`, ...declaration.comment.map((line) => `   * ${line}`.trimEnd()), `   */`]
    : [];
  const parameters = declaration.parameters.map((p) => `${p.name}: number`).join(", ");
  const result = declaration.result === "void" ? "void" : "number";
  return [...comment, `  _${declaration.name}(${parameters}): ${result};`];
}

function declarationsText(declarations, headers) {
  return [
    `// Written by web/generate-abi.mjs from ${headers.join(", ")}; edit those, not this.`,
    "// The C interface as the module exports it: texts and arrays are byte addresses in its memory.",
    "interface OpampAbi {",
    ...declarations.flatMap(typeScript),
    "}",
    "",
  ].join("\n");
}

function main(args) {
  const outputs = {};
  const headers = [];
  for (let index = 0; index < args.length; ++index) {
    if (args[index] === "--exports" || args[index] === "--types") {
      outputs[args[index].slice(2)] = args[++index];
    } else {
      headers.push(args[index]);
    }
  }
  if (headers.length === 0) throw new DeclarationError("no header named");
  const declarations = kRuntime.map((text) => readDeclaration(text));
  for (const header of headers) declarations.push(...readHeader(readFileSync(header, "utf8"), header));
  const names = new Set();
  for (const { name } of declarations) {
    if (names.has(name)) throw new DeclarationError(`${name} is declared twice`);
    names.add(name);
  }
  if (outputs.exports) {
    writeFileSync(outputs.exports, declarations.map(({ name }) => `_${name}\n`).join(""));
  }
  if (outputs.types) {
    writeFileSync(outputs.types, declarationsText(declarations, headers.map((h) => basename(h))));
  }
}

try {
  main(process.argv.slice(2));
} catch (error) {
  if (!(error instanceof DeclarationError)) throw error;
  console.error(`generate-abi: ${error.message}`);
  process.exit(1);
}
