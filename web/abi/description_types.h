#pragma once

#include <span>
#include <string>
#include <vector>

#include "description_members.h"

// One object's members with the name of its TypeScript interface, for the declarations.
struct JsonInterface {
  struct Member {
    const char* key;
    std::string type;
    bool optional;
  };
  const char* name;
  const char* comment;
  std::vector<Member> members;
};

template <class Source, std::size_t count>
JsonInterface InterfaceOf(const JsonTable<Source, count>& table) {
  JsonInterface declared{table.name, table.comment, {}};
  for (const JsonMember<Source>& member : table.members) {
    std::string type = member.type;
    if (member.list) type = type.find(' ') == std::string::npos ? type + "[]" : "(" + type + ")[]";
    declared.members.push_back({member.key, type, member.present != nullptr});
  }
  return declared;
}

// The page's TypeScript interfaces of the objects described.
std::string TypeScriptInterfaces(std::span<const JsonInterface> interfaces);

// The same as data, for a test to hold a written description to:
// {"LabDescription": {"caption": {"type": "string", "optional": false}, ...}, ...}.
std::string InterfacesJson(std::span<const JsonInterface> interfaces);
