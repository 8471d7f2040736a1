#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

#include "controls.h"
#include "parse_real.h"

namespace {

// The application has called setlocale(LC_ALL, "") by now, so the C library reads and writes
// numbers as the user's locale does. A run under a locale that is not installed would silently
// test the C locale instead, so both must agree.
TEST(UserLocale, TheCLibraryFollowsTheLocaleQtReads) {
  EXPECT_EQ(std::string(std::localeconv()->decimal_point),
            QLocale::system().decimalPoint().toStdString())
      << "is the locale " << qgetenv("LC_ALL").toStdString() << " installed?";
}

// Restores the locale the run started with.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;
};

struct FieldTextCase {
  QLocale::Language language;
  QLocale::Territory territory;
  double value;
  const char* text;
};

TEST(UserLocale, FieldsShowWholeNumbersAsDigitsAndFractionsWithTheUserSeparator) {
  const FieldTextCase cases[] = {
      {QLocale::Russian, QLocale::Russia, 2000, "2000"},
      {QLocale::Russian, QLocale::Russia, -100, "-100"},
      {QLocale::Russian, QLocale::Russia, 2.5, "2,5"},
      {QLocale::Russian, QLocale::Russia, 1.5e20, "1,5E20"},
      {QLocale::English, QLocale::UnitedStates, 123456, "123456"},
      {QLocale::English, QLocale::UnitedStates, 2.5, "2.5"},
      {QLocale::C, QLocale::AnyTerritory, 0.0025, "0.0025"},
  };
  for (const FieldTextCase& c : cases) {
    const DefaultLocale user(QLocale(c.language, c.territory));
    EXPECT_EQ(QString::fromStdString(RealToText(c.value, LocaleDecimalPoint())), c.text)
        << QLocale().name().toStdString() << ' ' << c.value;
  }
}

}  // namespace
