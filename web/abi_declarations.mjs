// Reads the C interface's `extern "C"` declarations from a header, each with the comment lines
// right above it. Only the types the page can pass through the module's memory are read; any other
// line inside the block is an error naming its file and line, so that a call cannot be declared
// without the page's script seeing it.

// A pointer crosses as a byte address in the module's memory, a number; a bool as 0 or 1. A 64-bit
// integer would cross as two halves in this emscripten, so it is refused.
const kTypes = new Map([
  ["void", "void"],
  ["int", "number"],
  ["bool", "number"],
  ["double", "number"],
  ["void*", "number"],
  ["int*", "number"],
  ["double*", "number"],
  ["const char*", "number"],
  ["const int*", "number"],
  ["const double*", "number"],
]);

const kDeclaration = /^(?<result>[^();]+?)\s*\b(?<name>opamp_\w+|malloc|free)\s*\((?<parameters>[^()]*)\)\s*;$/;
const kParameter = /^(?<type>[^()]+?)\s*\b(?<name>[A-Za-z_]\w*)$/;

export class DeclarationError extends Error {}

// "const char *" and "const char*" are one type.
function typeOf(text) {
  return text.replace(/\s*\*/g, "*").replace(/\s+/g, " ").trim();
}

function fail(place, message, text) {
  throw new DeclarationError(`${place}: ${message}: ${text}`);
}

function readType(text, place, whole) {
  const type = typeOf(text);
  if (!kTypes.has(type)) fail(place, `the type "${type}" cannot cross to the page`, whole);
  return type;
}

function readParameters(text, place, whole) {
  const list = text.trim();
  if (list === "" || list === "void") return [];
  return list.split(",").map((parameter) => {
    const match = kParameter.exec(parameter.trim());
    if (!match || kTypes.has(typeOf(parameter))) fail(place, "a parameter needs a type and a name", whole);
    return { name: match.groups.name, type: readType(match.groups.type, place, whole) };
  });
}

// One declaration's text, gathered over its lines: { name, result, parameters, comment }.
export function readDeclaration(text, comment = [], place = "declaration") {
  const whole = text.replace(/\s+/g, " ").trim();
  const match = kDeclaration.exec(whole);
  if (!match) fail(place, "not a declaration of an opamp_ function the page can call", whole);
  const { result, name, parameters } = match.groups;
  return {
    name,
    result: readType(result, place, whole),
    parameters: readParameters(parameters, place, whole),
    comment,
  };
}

// Every declaration inside the header's `extern "C" { ... }`, in order.
export function readHeader(text, fileName) {
  const lines = text.split("\n");
  const start = lines.findIndex((line) => line.trim() === 'extern "C" {');
  if (start < 0) throw new DeclarationError(`${fileName}: no extern "C" { block`);
  const declarations = [];
  let comment = [];
  let pending = null;
  for (let index = start + 1; index < lines.length; ++index) {
    const line = lines[index].trim();
    const place = `${fileName}:${index + 1}`;
    if (pending && line === "}") {
      fail(pending.place, "a declaration without its ;", pending.text);
    } else if (pending) {
      pending.text += ` ${line}`;
    } else if (line === "}") {
      return declarations;
    } else if (line === "") {
      comment = [];
      continue;
    } else if (line.startsWith("//")) {
      comment.push(line.replace(/^\/\/ ?/, ""));
      continue;
    } else if (line.startsWith("#")) {
      fail(place, "a preprocessor line inside the block", line);
    } else {
      pending = { text: line, place };
    }
    if (pending.text.includes(";")) {
      declarations.push(readDeclaration(pending.text, comment, pending.place));
      pending = null;
      comment = [];
    }
  }
  throw new DeclarationError(`${fileName}: the extern "C" block has no closing }`);
}
