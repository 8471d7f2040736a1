/*
 * Checks the conversions between double and text, both those of number_chars.h and those in
 * namespace printf_chars, which are held to the same results. Tables of literal cases cover the
 * shortest text, texts of a given precision and reading a number at the start of a range. Where
 * the standard library has floating point to_chars, the printf_chars functions are also compared
 * with it over thousands of doubles. The last test changes the locale of the whole process and has
 * to put it back.
 */
#include "number_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "printf_chars.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Preset in the output variable before a read. No case has it as its number, so finding it
// afterwards shows that a failed read left the variable alone.
constexpr double kUntouched = -7.25;

// Comparing bits tells -0.0 from 0.0, which == does not, and lets two equal NaN patterns match.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

struct ShortestCase {
  double value;
  const char* text;
};

// Fixed or scientific, whichever is shorter (fixed on a tie); whole numbers with all their digits.
const ShortestCase kShortestCases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {0.1, "0.1"},
    {-2.5, "-2.5"},
    {100.0, "100"},
    {1e-4, "1e-04"},
    {0.001, "0.001"},
    {123456.0, "123456"},
    {1.0 / 3, "0.3333333333333333"},
    {1e15, "1e+15"},
    {1e16, "1e+16"},
    {1e23, "1e+23"},
    {0x1p70, "1180591620717411303424"},
    {123456789012345680000.0, "123456789012345683968"},
    {0x1p-1074, "5e-324"},
    {0x1p-1022, "2.2250738585072014e-308"},
    // Below a power of two the doubles are twice as dense: the rounded 16 digits read back as
    // the double under it, and the decimal above is the shortest.
    {0x1p-1017, "7.120236347223045e-307"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {kInf, "inf"},
    {-kInf, "-inf"},
};

TEST(NumberChars, ShortestTextsReadBackExactly) {
  for (const ShortestCase& c : kShortestCases) {
    // Both writers must give the expected text, and ReadDouble must turn it back into the same
    // bits.
    for (const std::string& text : {ShortestChars(c.value), printf_chars::ShortestChars(c.value)}) {
      EXPECT_EQ(text, c.text);
      double back = kUntouched;
      const auto read = ReadDouble(text.data(), text.data() + text.size(), back);
      EXPECT_EQ(read.ec, std::errc()) << text;
      EXPECT_EQ(Bits(back), Bits(c.value)) << text;
    }
  }
  // NaN has no fixed text in the table; the two writers are only required to agree, for either
  // sign.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(printf_chars::ShortestChars(nan), ShortestChars(nan));
  EXPECT_EQ(printf_chars::ShortestChars(-nan), ShortestChars(-nan));
}

enum class Form { General, Fixed, Scientific };

struct PrecisionCase {
  double value;
  Form form;
  int precision;
  const char* text;
};

std::string Written(double value, Form form, int precision) {
  switch (form) {
    case Form::General:
      return GeneralChars(value, precision);
    case Form::Fixed:
      return FixedChars(value, precision);
    case Form::Scientific:
      return ScientificChars(value, precision);
  }
  // Reached only if form holds none of the three enumerators.
  return {};
}

// Mirrors Written case by case, so one table can drive both families.
std::string PrintfWritten(double value, Form form, int precision) {
  switch (form) {
    case Form::General:
      return printf_chars::GeneralChars(value, precision);
    case Form::Fixed:
      return printf_chars::FixedChars(value, precision);
    case Form::Scientific:
      return printf_chars::ScientificChars(value, precision);
  }
  return {};
}

// Exact halves go to the even digit: 2.5 gives 2, 3.5 gives 4 and 0.125 gives 0.12. General form
// with precision 0 still writes one digit. The double nearest to 1e23 lies just below it, so fixed
// form prints 99999999999999991611392.
const PrecisionCase kPrecisionCases[] = {
    {0.1, Form::General, 17, "0.10000000000000001"},
    {1234567.0, Form::General, 6, "1.23457e+06"},
    {0.0001, Form::General, 6, "0.0001"},
    {0.00001, Form::General, 6, "1e-05"},
    {0.5, Form::General, 0, "0.5"},
    {2.5, Form::Fixed, 0, "2"},
    {3.5, Form::Fixed, 0, "4"},
    {0.125, Form::Fixed, 2, "0.12"},
    {-0.0, Form::Fixed, 3, "-0.000"},
    {1e22, Form::Fixed, 0, "10000000000000000000000"},
    {1e23, Form::Fixed, 0, "99999999999999991611392"},
    {1e23, Form::Fixed, 2, "99999999999999991611392.00"},
    {6.02214076e23, Form::Scientific, 3, "6.022e+23"},
    {1.0, Form::Scientific, 0, "1e+00"},
    {0x1p-1074, Form::Scientific, 16, "4.9406564584124654e-324"},
    {kInf, Form::General, 6, "inf"},
    {-kInf, Form::Fixed, 2, "-inf"},
};

TEST(NumberChars, PrecisionTextsAreThoseOfPrintf) {
  for (const PrecisionCase& c : kPrecisionCases) {
    EXPECT_EQ(Written(c.value, c.form, c.precision), c.text);
    EXPECT_EQ(PrintfWritten(c.value, c.form, c.precision), c.text);
  }
  const std::string longest = FixedChars(std::numeric_limits<double>::max(), 20);
  // The largest double has 309 digits before the point; the point and 20 decimals add 21.
  EXPECT_EQ(longest.size(), 309u + 21u);
  EXPECT_EQ(printf_chars::FixedChars(std::numeric_limits<double>::max(), 20), longest);
}

struct ReadCase {
  const char* text;
  double value;
  std::errc error;
  // Characters consumed: 0 when there is no number, but the full length of the number when it is
  // out of range.
  std::size_t length;
};

// An exponent without digits is left unread, so "1e" consumes one character, and "0x1p3" stops
// after the zero. The two 2.47e-324 texts lie on either side of half the smallest double: the
// upper rounds up to it, the lower would round to zero and is out of range. The two 1.79e308 texts
// do the same at the top, where the lower rounds down to the largest double.
const ReadCase kReadCases[] = {
    {"0.1", 0.1, std::errc(), 3},
    {"-2.5e3", -2500, std::errc(), 6},
    {"5.", 5, std::errc(), 2},
    {".5", 0.5, std::errc(), 2},
    {"007", 7, std::errc(), 3},
    {"1e", 1, std::errc(), 1},
    {"1e+", 1, std::errc(), 1},
    {"1E-2x", 0.01, std::errc(), 4},
    {"0x1p3", 0, std::errc(), 1},
    {"1 000", 1, std::errc(), 1},
    {"1,5", 1, std::errc(), 1},
    {"infinit", kInf, std::errc(), 3},
    {"-Infinity", -kInf, std::errc(), 9},
    {"4.9e-324", 0x1p-1074, std::errc(), 8},
    {"2.4703282292062328e-324", 0x1p-1074, std::errc(), 23},
    {"2.4703282292062327e-324", kUntouched, std::errc::result_out_of_range, 23},
    {"1e-400", kUntouched, std::errc::result_out_of_range, 6},
    {"-1e400", kUntouched, std::errc::result_out_of_range, 6},
    {"0e999", 0, std::errc(), 5},
    {"1.7976931348623158e308", std::numeric_limits<double>::max(), std::errc(), 22},
    {"1.7976931348623159e308", kUntouched, std::errc::result_out_of_range, 22},
    {"+1", kUntouched, std::errc::invalid_argument, 0},
    {" 1", kUntouched, std::errc::invalid_argument, 0},
    {".", kUntouched, std::errc::invalid_argument, 0},
    {"-", kUntouched, std::errc::invalid_argument, 0},
    {"", kUntouched, std::errc::invalid_argument, 0},
    {"-.e1", kUntouched, std::errc::invalid_argument, 0},
};

TEST(NumberChars, ReadsTheLongestNumberAtTheStart) {
  for (const ReadCase& c : kReadCases) {
    const char* end = c.text + std::strlen(c.text);
    for (const auto read : {ReadDouble, printf_chars::ReadDouble}) {
      double value = kUntouched;
      const auto result = read(c.text, end, value);
      EXPECT_EQ(result.ec, c.error) << '"' << c.text << '"';
      EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.length) << '"' << c.text << '"';
      // After an error this compares with kUntouched, so it also checks that nothing was written.
      EXPECT_EQ(Bits(value), Bits(c.value)) << '"' << c.text << '"';
    }
  }
}

// Kept apart from the other reads because a NaN needs isnan and its sign bit checked. A bracketed
// tail counts only when it is closed: "nan(abc_1)" is read whole, "nan(abc" only up to the
// bracket.
TEST(NumberChars, ReadsNotANumberWithItsSign) {
  const struct {
    const char* text;
    bool negative;
    std::size_t length;
  } cases[] = {
      {"nan", false, 3}, {"-NaN", true, 4}, {"nan(abc_1)", false, 10}, {"nan(abc", false, 3}};
  for (const auto& c : cases) {
    const char* end = c.text + std::strlen(c.text);
    double library = 0;
    double printed = 0;
    const auto libraryResult = ReadDouble(c.text, end, library);
    const auto printedResult = printf_chars::ReadDouble(c.text, end, printed);
    EXPECT_EQ(static_cast<std::size_t>(libraryResult.ptr - c.text), c.length) << c.text;
    EXPECT_EQ(printedResult.ptr, libraryResult.ptr) << c.text;
    EXPECT_TRUE(std::isnan(printed)) << c.text;
    EXPECT_EQ(std::signbit(printed), c.negative) << c.text;
    EXPECT_EQ(Bits(printed), Bits(library)) << c.text;
  }
}

#if defined(__cpp_lib_to_chars)

// to_chars writes no terminating zero, so the string must end at the returned pointer. Without a
// precision it gives the shortest text that reads back exactly, at most 24 characters.
std::string LibraryChars(double value) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string LibraryChars(double value, std::chars_format form, int precision) {
  // Wide enough for the largest double in fixed form with 20 decimals, which takes 330 characters.
  char digits[400];
  return std::string(digits,
                     std::to_chars(digits, digits + sizeof digits, value, form, precision).ptr);
}

// Where both exist, the stand-in writes what the standard library writes, for every kind of
// double: random bit patterns, the powers of two and the doubles on either side of them.
TEST(NumberChars, PrintfStandInMatchesTheLibrary) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  std::vector<double> values;
  for (int i = 0; i < 10000; ++i) values.push_back(std::bit_cast<double>(random()));
  // From the smallest positive double, 2^-1074, to the largest power of two a double holds. The
  // neighbour below the first is zero.
  for (int power = -1074; power <= 1023; ++power) {
    const double p = std::ldexp(1.0, power);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, kInf)});
  }
  for (const double value : values) {
    const std::string shortest = printf_chars::ShortestChars(value);
    ASSERT_EQ(shortest, LibraryChars(value)) << std::hexfloat << value;
    ASSERT_EQ(printf_chars::GeneralChars(value, 6),
              LibraryChars(value, std::chars_format::general, 6));
    ASSERT_EQ(printf_chars::ScientificChars(value, 14),
              LibraryChars(value, std::chars_format::scientific, 14));
    // Keeps the fixed texts short, at most 36 characters with sign and four decimals. Infinities
    // and NaN fail this comparison too and skip the fixed check.
    if (std::fabs(value) < 1e30) {
      ASSERT_EQ(printf_chars::FixedChars(value, 4),
                LibraryChars(value, std::chars_format::fixed, 4));
    }
    // The text of a NaN need not carry all its bits, so reading it back could not be held to an
    // exact match.
    if (std::isnan(value)) continue;
    double back = kUntouched;
    printf_chars::ReadDouble(shortest.data(), shortest.data() + shortest.size(), back);
    ASSERT_EQ(Bits(back), Bits(value)) << shortest;
  }
}

#endif

// The C library's locale may have a decimal comma, and the stand-in still writes and reads a point;
// nor does it leave the inexact, overflow or underflow flags that printf and strtod raise.
TEST(NumberChars, PrintfStandInIgnoresLocaleAndFlags) {
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // The second locale is tried only if the first is not installed. If both are missing, the locale
  // stays as it was and comma is false.
  const bool comma = std::setlocale(LC_ALL, "ru_RU.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8");
  // Cleared after the locale calls, so that flags found at the end come from the conversions
  // below.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(printf_chars::ShortestChars(0.1), "0.1");
  EXPECT_EQ(printf_chars::GeneralChars(2.5, 6), "2.5");
  double value = 0;
  const char half[] = "0.5";
  printf_chars::ReadDouble(half, half + 3, value);
  EXPECT_EQ(value, 0.5);
  // Too large, too small, and a number below the normal range that a double holds with fewer bits.
  const char* outOfRange[] = {"1e400", "1e-400", "1e-310"};
  for (const char* text : outOfRange) {
    printf_chars::ReadDouble(text, text + std::strlen(text), value);
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // Must come before the skip, which returns from the test; otherwise later tests in the process
  // would run with the changed locale.
  std::setlocale(LC_ALL, previous.c_str());
  // The checks above have run by now; the skip reports that they did so without a decimal comma.
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace
