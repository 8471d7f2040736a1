#include "description_types.h"

#include "json_text.h"

std::string TypeScriptInterfaces(std::span<const JsonInterface> interfaces) {
  std::string text =
      "// Written by the build from the tables of web/abi/description_json.cpp and\n"
      "// web/abi/change_report.cpp; edit those.\n";
  for (const JsonInterface& declared : interfaces) {
    text += "\n";
    if (*declared.comment) text += std::string("// ") + declared.comment + "\n";
    text += std::string("export interface ") + declared.name + " {\n";
    for (const JsonInterface::Member& member : declared.members) {
      text +=
          std::string("  ") + member.key + (member.optional ? "?: " : ": ") + member.type + ";\n";
    }
    text += "}\n";
  }
  return text;
}

std::string InterfacesJson(std::span<const JsonInterface> interfaces) {
  JsonText json;
  json.BeginObject();
  for (const JsonInterface& declared : interfaces) {
    json.Key(declared.name).BeginObject();
    for (const JsonInterface::Member& member : declared.members) {
      json.Key(member.key).BeginObject();
      json.Key("type").String(member.type).Key("optional").Boolean(member.optional);
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndObject();
  return json.Text();
}
