#pragma once

#include <charconv>
#include <string>

// Doubles written and read exactly as <charconv> does: in the "C" locale's form whatever locale the
// process runs under, and without touching the floating-point flags. Where the standard library
// lacks the floating-point conversions (libc++ 14, as in the WebAssembly build), printf_chars.h
// stands in for them.

// std::to_chars(value): the shortest text that reads back as the value.
std::string ShortestChars(double value);
// std::to_chars with chars_format::general, fixed or scientific and a precision.
std::string GeneralChars(double value, int precision);
std::string FixedChars(double value, int precision);
std::string ScientificChars(double value, int precision);
// std::from_chars with chars_format::general: the longest prefix of [first, last) that is a number;
// value is left alone when there is none or it is out of range.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);
