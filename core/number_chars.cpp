/*
 * Writes and reads doubles as text, with two bodies for the same five functions and the choice
 * between them made at compile time. Where the standard library announces floating-point
 * conversions, the writers share one template around std::to_chars and the reader is
 * std::from_chars. Otherwise each function forwards to its namesake in printf_chars.
 */
#include "number_chars.h"

#include "printf_chars.h"

// libstdc++ announces the floating-point conversions with this macro; libc++ 14 has only the
// integer ones and leaves it undefined.
#if defined(__cpp_lib_to_chars)

#include <system_error>

namespace {

// `format` is empty for the shortest text, or a chars_format and a precision.
template <class... Format>
std::string Written(double value, Format... format) {
  // The shortest form needs at most 24 characters, as "-2.2250738585072014e-308", so only a call
  // with a precision can go on to the heap.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, format...);
  if (written.ec == std::errc()) return std::string(digits, written.ptr);
  // The whole part of the largest double has 309 digits; a precision adds its own.
  std::string text(512, '\0');
  for (;;) {
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format...);
    if (result.ec == std::errc()) {
      text.resize(static_cast<std::size_t>(result.ptr - text.data()));
      return text;
    }
    // A failed to_chars leaves no usable prefix, so the next pass writes from the start: 1e308 in
    // fixed form with 300 decimals needs 610 characters, fails at 512 and fits at 1024.
    text.resize(text.size() * 2);
  }
}

}  // namespace

std::string ShortestChars(double value) {
  return Written(value);
}

std::string GeneralChars(double value, int precision) {
  return Written(value, std::chars_format::general, precision);
}

std::string FixedChars(double value, int precision) {
  return Written(value, std::chars_format::fixed, precision);
}

std::string ScientificChars(double value, int precision) {
  return Written(value, std::chars_format::scientific, precision);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

std::string ShortestChars(double value) {
  return printf_chars::ShortestChars(value);
}

std::string GeneralChars(double value, int precision) {
  return printf_chars::GeneralChars(value, precision);
}

std::string FixedChars(double value, int precision) {
  return printf_chars::FixedChars(value, precision);
}

std::string ScientificChars(double value, int precision) {
  return printf_chars::ScientificChars(value, precision);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
  return printf_chars::ReadDouble(first, last, value);
}

#endif
