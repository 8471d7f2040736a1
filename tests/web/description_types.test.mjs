// The lab description and the page's types of it come from one table: the description the module
// for node writes holds, object by object, exactly the members the build declared, each of its
// declared type, and every declared object occurs in it. So do the change reports, over events
// that between them change every kind of thing a report names.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { before, test } from "node:test";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const interfaces = JSON.parse(
  readFileSync(`${root}build-web/wasm/web/description_members.json`, "utf8"));
const reportInterfaces = JSON.parse(
  readFileSync(`${root}build-web/wasm/web/change_report_members.json`, "utf8"));

let description;
let module;

before(async () => {
  const createOpampModule = require(`${root}build-web/wasm/web/opamp_node.js`);
  module = await createOpampModule();
  const point = module._malloc(2);
  module.stringToUTF8(",", point, 2);
  module._opamp_lab_start(point);
  description = JSON.parse(module.UTF8ToString(module._opamp_lab_description()));
});

// Where `value` departs from the TypeScript type `type`, as a list of faults; `seen` collects the
// interfaces met.
function faultsOf(value, type, path, seen, declared = interfaces) {
  const faults = [];
  const fits = type.split(" | ").some((alternative) => {
    if (alternative === "null") return value === null;
    if (alternative === "Record<string, number>") {
      return typeof value === "object" && value !== null && !Array.isArray(value) &&
        Object.values(value).every((entry) => typeof entry === "number");
    }
    if (["number", "string", "boolean"].includes(alternative)) return typeof value === alternative;
    if (alternative.startsWith('"')) return value === JSON.parse(alternative);
    if (alternative.endsWith("[]")) {
      if (!Array.isArray(value)) return false;
      value.forEach((item, index) => faults.push(
        ...faultsOf(item, alternative.slice(0, -2), `${path}[${index}]`, seen, declared)));
      return true;
    }
    const members = declared[alternative];
    if (!members) throw new Error(`${path}: no type ${alternative} declared`);
    if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
    seen.add(alternative);
    for (const [key, member] of Object.entries(members)) {
      if (key in value) {
        faults.push(...faultsOf(value[key], member.type, `${path}.${key}`, seen, declared));
      } else if (!member.optional) {
        faults.push(`${path}.${key} missing`);
      }
    }
    for (const key of Object.keys(value)) {
      if (!(key in members)) faults.push(`${path}.${key} not declared in ${alternative}`);
    }
    return true;
  });
  if (!fits) faults.push(`${path} is not ${type}: ${JSON.stringify(value)}`);
  return faults;
}

test("the check finds a member missing, one undeclared and one of another type", () => {
  const label = { name: "Label1", left: 1, top: 2, caption: "R1" };
  const cases = [
    [label, []],
    [{ name: "Label1", left: 1, top: 2 }, ["label.caption missing"]],
    [{ ...label, font: "bold" }, ["label.font not declared in LabelDescription"]],
    [{ ...label, left: "1" }, ['label.left is not number: "1"']],
  ];
  for (const [value, faults] of cases) {
    assert.deepEqual(faultsOf(value, "LabelDescription", "label", new Set()), faults);
  }
  const look = interfaces.SeriesLook;
  assert.equal(look.kind.type, '"point" | "line"');
  assert.equal(interfaces.ChartDescription.column.optional, true);
});

test("the lab description written is the one declared to the page", () => {
  const seen = new Set();
  assert.deepEqual(faultsOf(description, "LabDescription", "lab", seen), []);
  assert.deepEqual([...seen].sort(), Object.keys(interfaces).sort());
  assert.equal(description.pages.length, 10);
});

// A C function of the module that takes texts and numbers and gives back a text.
function call(name, ...args) {
  const pointers = [];
  const passed = args.map((arg) => {
    if (typeof arg !== "string") return arg;
    const size = module.lengthBytesUTF8(arg) + 1;
    const pointer = module._malloc(size);
    module.stringToUTF8(arg, pointer, size);
    pointers.push(pointer);
    return pointer;
  });
  const text = module.UTF8ToString(module[`_opamp_${name}`](...passed));
  for (const pointer of pointers) module._free(pointer);
  return JSON.parse(text);
}

const kLesson = [
  "opamp-lab setup 1",
  "page = TabSheet2",
  'lesson = "Сумматор"',
  'question = TabSheet2 G 2% "Каково усиление G?"',
  "",
].join("\n");

test("every change report written is one declared to the page", () => {
  const events = [
    ["lab_state"],
    ["click_arrow", "UpDown5", 1],
    ["show_page", "TabSheet3"],
    ["set_field_text", "MaskEdit25", "0.0001"],
    ["set_field_text", "MaskEdit25", "1e400"],
    ["open_setup", "not a setup"],
    ["show_page", "TabSheet10"],
    ["set_field_text", "MaskEdit33", "2"],
    ["double_click_chart", "Chart17"],
    ["close_window", "Form2"],
    ["open_lesson_link", Buffer.from(kLesson, "utf8").toString("base64url")],
    ["lesson_answer", 1, "abc"],
  ];
  const seen = new Set();
  const members = new Set();
  for (const [name, ...args] of events) {
    const report = call(name, ...args);
    assert.deepEqual(faultsOf(report, "ChangeReport", name, seen, reportInterfaces), [], name);
    for (const key of Object.keys(report)) members.add(key);
  }
  assert.deepEqual([...seen].sort(), Object.keys(reportInterfaces).sort());
  assert.deepEqual([...members].sort(), Object.keys(reportInterfaces.ChangeReport).sort());
});
