#include "printf_chars.h"

#include <locale.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

// printf and strtod read the decimal point from the thread's locale, and raise the inexact,
// overflow and underflow flags that <charconv> leaves alone; both are set aside for the call.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) { std::feholdexcept(&environment_); }
  ~CLocaleScope() {
    std::fesetenv(&environment_);
    uselocale(previous_);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
  }

  locale_t previous_;
  std::fenv_t environment_;
};

std::string Printed(const char* format, int precision, double value) {
  CLocaleScope scope;
  const int length = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

double Read(const std::string& text) {
  CLocaleScope scope;
  return std::strtod(text.c_str(), nullptr);
}

// A positive value's significant digits and decimal exponent, "1.25e+03" as {"125", 3}.
struct Decimal {
  std::string digits;
  int exponent = 0;

  std::string Scientific() const {
    std::string text(1, digits[0]);
    if (digits.size() > 1) text += '.' + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const int power = std::abs(exponent);
    if (power < 10) text += '0';
    return text + std::to_string(power);
  }

  // The next decimal of as many digits above (or below) this one.
  Decimal Next(bool up) const {
    Decimal next = *this;
    std::string& d = next.digits;
    std::size_t i = d.size();
    if (up) {
      while (i > 0 && d[i - 1] == '9') d[--i] = '0';
      if (i == 0) {
        d[0] = '1';
        ++next.exponent;
      } else {
        ++d[i - 1];
      }
    } else {
      while (i > 0 && d[i - 1] == '0') d[--i] = '9';
      --d[i - 1];
      if (d[0] == '0') {
        d = std::string(d.size(), '9');
        --next.exponent;
      }
    }
    return next;
  }
};

Decimal Rounded(double magnitude, int significantDigits) {
  const std::string text = Printed("%.*e", significantDigits - 1, magnitude);
  const std::size_t e = text.find('e');
  Decimal decimal;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') decimal.digits += text[i];
  }
  decimal.exponent = std::atoi(text.c_str() + e + 1);
  return decimal;
}

// The decimal of that many digits that reads back as the value: the rounded one, which is the
// nearest, or when it misses the one beyond it on the value's other side, which can still hit, as
// below a power of two, where the doubles are twice as dense as above.
std::optional<Decimal> ReadsBack(double magnitude, int significantDigits) {
  const Decimal nearest = Rounded(magnitude, significantDigits);
  const double back = Read(nearest.Scientific());
  if (back == magnitude) return nearest;
  const Decimal other = nearest.Next(back < magnitude);
  if (Read(other.Scientific()) == magnitude) return other;
  return std::nullopt;
}

// The fewest digits that read back as the value and, of those, the nearest to it. Where fewer
// than 16 digits read back, 15 do too, so a value that needs 16 or 17 (most results of
// arithmetic) is found in three tries rather than seventeen.
Decimal Shortest(double magnitude) {
  const int first = ReadsBack(magnitude, 15) ? 1 : 16;
  for (int significantDigits = first;; ++significantDigits) {
    if (auto decimal = ReadsBack(magnitude, significantDigits)) return *decimal;
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether [at, last) begins with a word, in either case.
bool StartsWith(const char* at, const char* last, std::string_view word) {
  if (last - at < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (const char letter : word) {
    const char c = *at++;
    if (c != letter && c != letter - 'a' + 'A') return false;
  }
  return true;
}

const char* SkipNanPayload(const char* at, const char* last) {
  if (at == last || *at != '(') return at;
  const char* i = at + 1;
  while (i != last &&
         (IsDigit(*i) || *i == '_' || (*i >= 'a' && *i <= 'z') || (*i >= 'A' && *i <= 'Z'))) {
    ++i;
  }
  return i != last && *i == ')' ? i + 1 : at;
}

}  // namespace

namespace printf_chars {

std::string ShortestChars(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const double magnitude = std::fabs(value);
  const Decimal decimal = Shortest(magnitude);
  const std::string scientific = decimal.Scientific();
  const int length = static_cast<int>(decimal.digits.size());
  std::string fixed;
  if (decimal.exponent >= length - 1) {
    // A whole number is written with all its digits, as printf("%.0f") writes it.
    fixed = Printed("%.*f", 0, magnitude);
  } else if (decimal.exponent >= 0) {
    const auto whole = static_cast<std::size_t>(decimal.exponent + 1);
    fixed = decimal.digits.substr(0, whole) + '.' + decimal.digits.substr(whole);
  } else {
    fixed =
        "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
  }
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string GeneralChars(double value, int precision) {
  return Printed("%.*g", precision, value);
}

std::string FixedChars(double value, int precision) {
  return Printed("%.*f", precision, value);
}

std::string ScientificChars(double value, int precision) {
  return Printed("%.*e", precision, value);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
  const char* i = first;
  const bool negative = i != last && *i == '-';
  if (negative) ++i;
  if (StartsWith(i, last, "inf")) {
    i += 3;
    if (StartsWith(i, last, "inity")) i += 5;
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return {i, std::errc()};
  }
  if (StartsWith(i, last, "nan")) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    value = negative ? -nan : nan;
    return {SkipNanPayload(i + 3, last), std::errc()};
  }
  bool anyDigit = false;
  bool nonZero = false;
  const auto takeDigits = [&] {
    for (; i != last && IsDigit(*i); ++i) {
      anyDigit = true;
      nonZero = nonZero || *i != '0';
    }
  };
  takeDigits();
  if (i != last && *i == '.') {
    ++i;
    takeDigits();
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  if (i != last && (*i == 'e' || *i == 'E')) {
    const char* exponent = i + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent != last && IsDigit(*exponent)) {
      i = exponent;
      while (i != last && IsDigit(*i)) ++i;
    }
  }
  const double read = Read(std::string(first, i));
  // Past the largest double, or so small that it rounds to zero.
  if (std::isinf(read) || (read == 0 && nonZero)) return {i, std::errc::result_out_of_range};
  value = read;
  return {i, std::errc()};
}

}  // namespace printf_chars
