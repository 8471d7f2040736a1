/*
 * Appends JSON to one string, with a single flag telling whether the next value needs a comma
 * before it. Opening a bracket clears the flag and closing one sets it, so nesting needs no stack.
 * Nothing checks the structure: callers must pair brackets and follow each key with one value.
 */
#include "json_text.h"

#include <cmath>
#include <cstdio>

#include "number_chars.h"

JsonText& JsonText::BeginObject() {
  BeforeValue();
  text_ += '{';
  needsComma_ = false;
  return *this;
}

JsonText& JsonText::EndObject() {
  text_ += '}';
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::BeginArray() {
  BeforeValue();
  text_ += '[';
  needsComma_ = false;
  return *this;
}

JsonText& JsonText::EndArray() {
  text_ += ']';
  needsComma_ = true;
  return *this;
}

// Going through String gives the name its comma and escaping. The flag is then cleared, or the
// value would come out as "a":,1.
JsonText& JsonText::Key(std::string_view name) {
  String(name);
  text_ += ':';
  needsComma_ = false;
  return *this;
}

JsonText& JsonText::String(std::string_view text) {
  BeforeValue();
  text_ += '"';
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be escaped as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      text_ += escaped;
    } else {
      text_ += c;
    }
  }
  text_ += '"';
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::Number(double value) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  text_ += ShortestChars(value);
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::Integer(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::Boolean(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::Null() {
  BeforeValue();
  text_ += "null";
  needsComma_ = true;
  return *this;
}

JsonText& JsonText::OptionalString(const char* text) {
  return text ? String(text) : Null();
}

void JsonText::BeforeValue() {
  if (needsComma_) text_ += ',';
}
