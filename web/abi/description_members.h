#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

#include "json_text.h"

class ControlSet;
class Plot;
struct PageDescription;

// What a description object's member may need besides the object itself: the page it stands on,
// the chart control it describes, its column of stacked charts.
struct DescriptionPlace {
  const PageDescription* page = nullptr;
  const char* pageCaption = nullptr;
  const ControlSet* controls = nullptr;
  const Plot* plot = nullptr;
  int column = -1;
  const std::string* chartName = nullptr;  // what a screen reader calls the chart on its page
};

// One member of an object the page's script reads: its key, its type as TypeScript writes it, and
// how its value is written. The same tables write the JSON and declare the page's types, so the
// two cannot drift apart.
template <class Source>
struct JsonMember {
  const char* key;
  const char* type;
  void (*write)(JsonText& json, const Source& source, const DescriptionPlace& place);
  // For a member that may be left out: whether this object has it.
  bool (*present)(const Source& source, const DescriptionPlace& place) = nullptr;
  bool list = false;  // an array of values of `type`
};

template <class Source, std::size_t count>
using JsonMembers = std::array<JsonMember<Source>, count>;

template <class Source, std::size_t first, std::size_t second>
constexpr JsonMembers<Source, first + second> Joined(const JsonMembers<Source, first>& a,
                                                     const JsonMembers<Source, second>& b) {
  JsonMembers<Source, first + second> all{};
  std::copy(a.begin(), a.end(), all.begin());
  std::copy(b.begin(), b.end(), all.begin() + first);
  return all;
}

// The members of one kind of object, under the name of its TypeScript interface.
template <class Source, std::size_t count>
struct JsonTable {
  const char* name;
  const char* comment;
  JsonMembers<Source, count> members;
};

template <class Source, std::size_t count>
constexpr JsonTable<Source, count> Table(const char* name, const char* comment,
                                         const JsonMembers<Source, count>& members) {
  return {name, comment, members};
}

template <class Source, std::size_t count>
void WriteObject(JsonText& json, const JsonTable<Source, count>& table, const Source& source,
                 const DescriptionPlace& place) {
  json.BeginObject();
  for (const JsonMember<Source>& member : table.members) {
    if (member.present && !member.present(source, place)) continue;
    json.Key(member.key);
    member.write(json, source, place);
  }
  json.EndObject();
}

template <class Source, std::size_t count>
void WriteObjects(JsonText& json, const JsonTable<Source, count>& table,
                  std::span<const Source> sources, const DescriptionPlace& place) {
  json.BeginArray();
  for (const Source& source : sources) WriteObject(json, table, source, place);
  json.EndArray();
}

namespace json_members {

template <class>
struct MemberPointer;

template <class Owner, class Value>
struct MemberPointer<Value Owner::*> {
  using Source = Owner;
  using Type = Value;
};

inline void WriteValue(JsonText& json, int value) {
  json.Integer(value);
}
inline void WriteValue(JsonText& json, long long value) {
  json.Integer(value);
}
inline void WriteValue(JsonText& json, bool value) {
  json.Boolean(value);
}
inline void WriteValue(JsonText& json, double value) {
  json.Number(value);
}
inline void WriteValue(JsonText& json, const char* text) {
  json.String(text);
}
inline void WriteValue(JsonText& json, const std::string& text) {
  json.String(text);
}

template <class Value>
constexpr const char* TypeScriptOf() {
  if constexpr (std::is_same_v<Value, bool>) {
    return "boolean";
  } else if constexpr (std::is_arithmetic_v<Value>) {
    return "number";
  } else {
    static_assert(std::is_same_v<Value, const char*> || std::is_same_v<Value, std::string>,
                  "a member the page reads as it stands");
    return "string";
  }
}

}  // namespace json_members

// A data member written as it stands: a number, a truth value or a text never null.
template <auto member>
constexpr auto Plain(const char* key) {
  using Pointer = json_members::MemberPointer<decltype(member)>;
  using Source = typename Pointer::Source;
  return JsonMember<Source>{key, json_members::TypeScriptOf<typename Pointer::Type>(),
                            [](JsonText& json, const Source& source, const DescriptionPlace&) {
                              json_members::WriteValue(json, source.*member);
                            }};
}

// A text member that may be a null pointer, written as null.
template <auto member>
constexpr auto NullableText(const char* key) {
  using Source = typename json_members::MemberPointer<decltype(member)>::Source;
  return JsonMember<Source>{key, "string | null",
                            [](JsonText& json, const Source& source, const DescriptionPlace&) {
                              json.OptionalString(source.*member);
                            }};
}

// A member that is an object of the kind `table` describes.
template <auto member, const auto& table>
constexpr auto Nested(const char* key) {
  using Source = typename json_members::MemberPointer<decltype(member)>::Source;
  return JsonMember<Source>{
      key, table.name, [](JsonText& json, const Source& source, const DescriptionPlace& place) {
        WriteObject(json, table, source.*member, place);
      }};
}

// A member that is a list of objects of the kind `table` describes.
template <auto member, const auto& table>
constexpr auto Each(const char* key) {
  using Source = typename json_members::MemberPointer<decltype(member)>::Source;
  return JsonMember<Source>{
      key, table.name,
      [](JsonText& json, const Source& source, const DescriptionPlace& place) {
        WriteObjects(json, table, source.*member, place);
      },
      nullptr, true};
}

// The name and the box of a control in its page's pixels.
template <class Description>
constexpr JsonMembers<Description, 5> NameAndBox() {
  return {Plain<&Description::name>("name"), Plain<&Description::left>("left"),
          Plain<&Description::top>("top"), Plain<&Description::width>("width"),
          Plain<&Description::height>("height")};
}
