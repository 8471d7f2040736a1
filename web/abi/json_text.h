#pragma once

#include <string>
#include <string_view>

// JSON written in one pass, for the page's script: strings escaped, numbers in the shortest form
// that reads back exactly (a number JSON cannot hold, infinite or NaN, is written as null).
// Commas between members come by themselves.
class JsonText {
 public:
  JsonText& BeginObject();
  JsonText& EndObject();
  JsonText& BeginArray();
  JsonText& EndArray();
  // A member's name inside an object; its value follows.
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view text);
  JsonText& Number(double value);
  JsonText& Integer(long long value);
  JsonText& Boolean(bool value);
  JsonText& Null();
  // A string, or null for a null pointer.
  JsonText& OptionalString(const char* text);

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();

  std::string text_;
  bool needsComma_ = false;
};
