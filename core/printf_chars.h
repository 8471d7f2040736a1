#pragma once

#include <charconv>
#include <string>

// What <charconv> gives for doubles, through snprintf and strtod under the "C" locale: the stand-in
// where the standard library lacks the floating-point conversions. Built everywhere, so that the
// desktop tests hold it to the standard library's texts.
namespace printf_chars {

std::string ShortestChars(double value);
std::string GeneralChars(double value, int precision);
std::string FixedChars(double value, int precision);
std::string ScientificChars(double value, int precision);
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace printf_chars
