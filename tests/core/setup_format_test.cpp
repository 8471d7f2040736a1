#include "setup_format.h"

#include <gtest/gtest.h>

namespace {

SetupCatalogue Catalogue() {
  return {
      .pages = {{"TabSheet7", "Преобразователь напряжения"},
                {"TabSheet2", "Инвертирующий сумматор"}},
      .fields = {{"MaskEdit10", "TabSheet7"},
                 {"MaskEdit20", "TabSheet2", "Uc1", "мВ"},
                 {"MaskEdit22", "TabSheet2", "F", "кГц"}},
      .spinners = {{"UpDown29", "TabSheet7", 0, 9999},
                   {"UpDown5", "TabSheet2", 0, 999, "Uc1", "мВ"},
                   {"UpDown7", "TabSheet2", 1, 999, "F", "кГц"}},
  };
}

// The program's start state for this catalogue.
SetupState Start() {
  // The two scales are not set here and keep their defaults, which the written form below shows as
  // 1.
  return {
      .page = "TabSheet2",
      .fieldTexts = {{"MaskEdit10", "0"}, {"MaskEdit20", "0"}, {"MaskEdit22", "1"}},
      .spinnerPositions = {{"UpDown29", 0}, {"UpDown5", 0}, {"UpDown7", 1}},
      .pagesWithCurves = {},
  };
}

// A refusal is recorded as a failure along with the text that caused it, since the failure's
// location would only point into this helper. The empty state returned then lets the calling test
// go on.
SetupState Read(const std::string& text) {
  auto result = ReadSetup(text, Catalogue(), Start());
  if (auto* refusal = std::get_if<SetupRefusal>(&result)) {
    ADD_FAILURE() << refusal->message << "\nin:\n" << text;
    return {};
  }
  return std::get<SetupState>(result);
}

// Field texts need not be numbers: quotes, backslashes, control characters, a leading # and text
// of the greatest permitted length must all survive.
TEST(SetupFormat, FieldTextsComeBackByteForByte) {
  const std::string texts[] = {
      "",         " 5",        "5 ",    "1,5",      "1.5x",
      "-",        "a\"b\\c\"", "\\x41", "\t\n\r",   "\x01\x1F\x7F",
      "Мегаом Ω", "🎛 e5",   "#not",  " = \" = ", std::string(kLongestFieldText, '9'),
  };
  for (const std::string& text : texts) {
    SetupState setup = Start();
    setup.fieldTexts["MaskEdit22"] = text;
    // The items around the field also differ from the start state, so one that was not written or
    // not read would come back with its start value and fail the comparison.
    setup.page = "TabSheet7";
    setup.spinnerPositions["UpDown29"] = 9999;
    setup.amScale = 2;
    setup.pagesWithCurves = {"TabSheet2", "TabSheet7"};
    const std::string written = WriteSetup(setup, Catalogue());
    EXPECT_EQ(Read(written), setup) << written;
    // Writing what was read must give the same text again, so saving a loaded setup does not alter
    // the file.
    EXPECT_EQ(WriteSetup(Read(written), Catalogue()), written);
  }
}

TEST(SetupFormat, WritesOneReadableLinePerItemUnderTheVersionLine) {
  SetupState setup = Start();
  setup.fieldTexts["MaskEdit20"] = "20";
  setup.spinnerPositions["UpDown5"] = 20;
  setup.pagesWithCurves = {"TabSheet2"};
  EXPECT_EQ(WriteSetup(setup, Catalogue()),
            "opamp-lab setup 1\n"
            "page = TabSheet2\n"
            "curves = TabSheet2\n"
            "AmScale = 1\n"
            "BmScale = 1\n"
            "\n"
            "# TabSheet7: Преобразователь напряжения\n"
            "# Преобразователь напряжения\n"
            "MaskEdit10 = \"0\"\n"
            "# счётчик — Преобразователь напряжения\n"
            "UpDown29 = 0\n"
            "\n"
            "# TabSheet2: Инвертирующий сумматор\n"
            "# Uc1, мВ — Инвертирующий сумматор\n"
            "MaskEdit20 = \"20\"\n"
            "# F, кГц — Инвертирующий сумматор\n"
            "MaskEdit22 = \"1\"\n"
            "# счётчик поля Uc1, мВ — Инвертирующий сумматор\n"
            "UpDown5 = 20\n"
            "# счётчик поля F, кГц — Инвертирующий сумматор\n"
            "UpDown7 = 1\n");
}

// The comment above an item names it as the page does: its label, unit and page.
TEST(SetupFormat, EachItemHasItsLabelUnitAndPageAboveIt) {
  const struct {
    SetupCatalogue::Field field;
    const char* fieldComment;
    const char* spinnerComment;
  } cases[] = {
      {{"MaskEdit23", "TabSheet3", "Uc", "мВ"},
       "# Uc, мВ — Компаратор\n",
       "# счётчик поля Uc, мВ — Компаратор\n"},
      // A field with no unit beside it, such as a gain.
      {{"MaskEdit23", "TabSheet3", "Ко"},
       "# Ко — Компаратор\n",
       "# счётчик поля Ко — Компаратор\n"},
      // A unit with no quantity label is not written alone.
      {{"MaskEdit23", "TabSheet3", "", "мВ"}, "# Компаратор\n", "# счётчик — Компаратор\n"},
  };
  for (const auto& entry : cases) {
    const SetupCatalogue catalogue{
        .pages = {{"TabSheet3", " Компаратор "}},
        .fields = {entry.field},
        .spinners = {{"UpDown8", "TabSheet3", 0, 99, entry.field.label, entry.field.unit}},
    };
    const SetupState setup{.page = "TabSheet3",
                           .fieldTexts = {{"MaskEdit23", "10"}},
                           .spinnerPositions = {{"UpDown8", 10}},
                           .pagesWithCurves = {}};
    const std::string written = WriteSetup(setup, catalogue);
    const std::string expected = std::string("# TabSheet3: Компаратор\n") + entry.fieldComment +
                                 "MaskEdit23 = \"10\"\n" + entry.spinnerComment + "UpDown8 = 10\n";
    EXPECT_NE(written.find(expected), std::string::npos) << written;
    const auto read = ReadSetup(written, catalogue, setup);
    ASSERT_TRUE(std::holds_alternative<SetupState>(read)) << written;
    EXPECT_EQ(std::get<SetupState>(read), setup);
  }
}

TEST(SetupFormat, AHandWrittenSetupNamesOnlyWhatItChanges) {
  // The text mixes what editors and people may add: a byte order mark, CRLF line ends, spaces and
  // tabs around names and values, and a comment. The curve pages are listed in the opposite order
  // to the expected state, which must make no difference.
  const SetupState read = Read(
      "\xEF\xBB\xBFopamp-lab setup 1  \r\n"
      "# a teacher's note\r\n"
      "\r\n"
      "  MaskEdit22\t=  \"abc\"  \r\n"
      "UpDown29=300\r\n"
      "curves = TabSheet7   TabSheet2\r\n");
  SetupState expected = Start();
  expected.fieldTexts["MaskEdit22"] = "abc";
  expected.spinnerPositions["UpDown29"] = 300;
  expected.pagesWithCurves = {"TabSheet2", "TabSheet7"};
  EXPECT_EQ(read, expected);
  // The version line alone, even without a line end, is a complete setup equal to the start state.
  EXPECT_EQ(Read("opamp-lab setup 1"), Start());
  // An empty curves value is accepted, and 007 is read as the decimal number 7.
  EXPECT_EQ(Read("opamp-lab setup 1\ncurves =\nUpDown5 = 007\n").spinnerPositions["UpDown5"], 7);
}

TEST(SetupFormat, RefusesAWholeFileNamingTheLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const std::string head = "opamp-lab setup 1\npage = TabSheet2\n";
  const Case cases[] = {
      {"", 1, "строка 1: это не файл настройки"},
      {"MaskEdit20 = \"1\"\n", 1, "строка 1: это не файл настройки"},
      {"\x89PNG\r\n\x1A\n", 1, "строка 1: это не файл настройки"},
      {"opamp-lab setup 2\n", 1, "строка 1: неизвестная версия настройки «2»"},
      {"opamp-lab setup 1.5\n", 1, "строка 1: неизвестная версия настройки;"},
      {head + "MaskEdit99 = \"1\"\n", 3, "строка 3: неизвестный элемент «MaskEdit99»"},
      {head + "TabSheet2 = 1\n", 3, "строка 3: неизвестный элемент «TabSheet2»"},
      {head + "UpDown5 = 1000\n", 3,
       "строка 3: положение 1000 счётчика поля Uc1 (страница «Инвертирующий сумматор», UpDown5) "
       "вне его пределов 0…999"},
      {head + "UpDown7 = 0\n", 3,
       "строка 3: положение 0 счётчика поля F (страница «Инвертирующий сумматор», UpDown7) вне "
       "его пределов 1…999"},
      // A spinner without a field label is named by its page and its own name.
      {head + "UpDown29 = 10000\n", 3,
       "строка 3: положение 10000 счётчика (страница «Преобразователь напряжения», UpDown29) вне "
       "его пределов 0…9999"},
      {head + "UpDown5 = -1\n", 3, "вне его пределов"},
      {head + "UpDown5 = 99999999999999999999\n", 3, "должно быть целым числом"},
      {head + "UpDown5 = 2.5\n", 3,
       "строка 3: положение счётчика поля Uc1 (страница «Инвертирующий сумматор», UpDown5) должно "
       "быть целым числом"},
      {head + "UpDown5 =\n", 3, "должно быть целым числом"},
      {head + "UpDown5 = +3\n", 3, "должно быть целым числом"},
      {head + "\n\nUpDown5 = 3\nUpDown5 = 3\n", 6, "строка 6: «UpDown5» уже задан в строке 5"},
      {head + "page = TabSheet7\n", 3, "уже задан в строке 2"},
      {head + "MaskEdit20 = 20\n", 3,
       "строка 3: текст поля Uc1 (страница «Инвертирующий сумматор», MaskEdit20) должен "
       "стоять в двойных кавычках"},
      {head + "MaskEdit20 = \"20\n", 3, "нет закрывающей кавычки"},
      {head + "MaskEdit20 = \"20\\\"\n", 3, "нет закрывающей кавычки"},
      {head + "MaskEdit20 = \"2\" 0\n", 3, "лишние символы после закрывающей кавычки"},
      {head + "MaskEdit20 = \"\\q\"\n", 3, "неизвестная последовательность «\\q»"},
      {head + "MaskEdit20 = \"\\x8F\"\n", 3, "после «\\x» нужны две цифры от 00 до 7F"},
      {head + "MaskEdit20 = \"\\x4\"\n", 3, "после «\\x»"},
      {head + "MaskEdit20 = \"" + std::string(kLongestFieldText + 1, '1') + "\"\n", 3,
       "текст поля длиннее 32767 знаков"},
      {head + "MaskEdit20 = \"\xC3\x28\"\n", 3, "строка 3: текст не в кодировке UTF-8"},
      {head + "MaskEdit20 = \"\xED\xA0\x80\"\n", 3, "не в кодировке UTF-8"},  // a surrogate
      {head + "MaskEdit20 = \"\xC0\xAF\"\n", 3, "не в кодировке UTF-8"},      // overlong
      {head + "MaskEdit20 = \"a\x01\"\n", 3, "недопустимый управляющий символ"},
      {head + "MaskEdit20 = \"a\rb\"\n", 3, "недопустимый управляющий символ"},
      {head + "MaskEdit20 \"1\"\n", 3, "ожидается «имя = значение»"},
      {head + "Маска = \"1\"\n", 3, "имя из латинских букв и цифр"},
      {head + " = 1\n", 3, "ожидается «имя = значение»"},
      {"opamp-lab setup 1\npage = TabSheet99\n", 2, "строка 2: неизвестная страница «TabSheet99»"},
      {head + "curves = TabSheet2 Chart11\n", 3, "неизвестная страница «Chart11»"},
      {head + "AmScale = 3\n", 3, "строка 3: масштаб AmScale может быть только 1 или 2"},
      {head + "BmScale = 1.0\n", 3, "масштаб BmScale может быть только 1 или 2"},
  };
  for (const Case& c : cases) {
    const auto result = ReadSetup(c.text, Catalogue(), Start());
    const auto* refusal = std::get_if<SetupRefusal>(&result);
    // The assertion guards the dereferences below. If a text is accepted by mistake it ends the
    // whole test, so the remaining cases do not run.
    ASSERT_NE(refusal, nullptr) << c.text;
    EXPECT_EQ(refusal->line, c.line) << c.text;
    // Only a fragment has to occur in the message, so a case can check just the part that matters
    // to it.
    EXPECT_NE(refusal->message.find(c.message), std::string::npos)
        << refusal->message << "\nexpected: " << c.message;
  }
}

}  // namespace
