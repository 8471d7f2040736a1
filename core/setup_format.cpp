#include "setup_format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "quoted_text.h"

namespace {

// Compared whole with the trimmed first line. kMagic has to stay its beginning, or another version
// would be reported as a foreign file.
constexpr std::string_view kVersionLine = "opamp-lab setup 1";
constexpr std::string_view kMagic = "opamp-lab setup";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestName = 64;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The length is in bytes, which equal characters here because only ASCII passes. Messages also use
// this test to decide whether a piece of the input is fit to be quoted.
bool IsName(std::string_view text) {
  return !text.empty() && text.size() <= kLongestName &&
         std::all_of(text.begin(), text.end(), IsNameCharacter);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Counts the UTF-16 code
// units the text takes in a field.
std::optional<std::size_t> Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      // Refused as a lead: a stray continuation byte (80 to BF), C0 and C1, which could only start
      // overlong forms, and F5 upwards, which lies beyond U+10FFFF.
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused here, which also keeps text[i + k]
    // below in bounds.
    if (i + length > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: D1 8F starts as 0x11 and becomes 0x440 | 0x0F =
      // 0x44F.
      code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to the surrogate
    // D800 and F4 90 80 80 to 110000.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return std::nullopt;
    units += code >= 0x10000 ? 2 : 1;
    i += length;
  }
  return units;
}

bool IsControl(char c) {
  // Where char is signed, the bytes of a non-ASCII letter are negative and would pass for control
  // characters without the cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// One line at a time; the first refusal ends the reading.
class Reader {
 public:
  Reader(const SetupCatalogue& catalogue, SetupState& setup)
      : catalogue_(catalogue), setup_(setup) {
    for (const auto& page : catalogue.pages) lessonNames_.pages.push_back(page.name);
    for (const auto& field : catalogue.fields) lessonNames_.fields.push_back(field.name);
    lessonNames_.quantities = catalogue.quantities;
  }

  // An empty result means the line was accepted or skipped.
  std::optional<SetupRefusal> Line(int number, std::string_view line);

 private:
  SetupRefusal Refuse(std::string message) const {
    return {line_, "строка " + std::to_string(line_) + ": " + std::move(message)};
  }
  std::optional<SetupRefusal> Item(std::string_view name, std::string_view value);
  std::optional<SetupRefusal> FieldText(const std::string& name, std::string_view value);
  std::optional<SetupRefusal> LessonLine(const std::string& name, std::string_view value);
  std::optional<SetupRefusal> SpinnerPosition(const SetupCatalogue::Spinner& spinner,
                                              std::string_view value);
  std::optional<SetupRefusal> Scale(const std::string& name, std::string_view value, int& scale);
  // "поля Uc1 (страница «Инвертирующий сумматор», MaskEdit20)"; "счётчика поля Uc1 (…, UpDown5)".
  std::string Field(const SetupCatalogue::Field& field) const;
  std::string Spinner(const SetupCatalogue::Spinner& spinner) const;
  std::string Place(const std::string& page, const std::string& name) const;
  bool KnownPage(std::string_view name) const {
    return std::any_of(catalogue_.pages.begin(), catalogue_.pages.end(),
                       [&](const auto& page) { return page.name == name; });
  }

  const SetupCatalogue& catalogue_;
  SetupState& setup_;
  LessonNames lessonNames_;
  std::map<std::string, int> seen_;  // name, the line that gave it
  int line_ = 0;
};

std::optional<SetupRefusal> Reader::Line(int number, std::string_view line) {
  // Set before the first check, since Refuse puts it into the message.
  line_ = number;
  // Comment lines are checked too. FieldText relies on this test when it measures the decoded
  // text.
  if (!Utf16Length(line)) return Refuse("текст не в кодировке UTF-8");
  if (std::any_of(line.begin(), line.end(), [](char c) { return IsControl(c) && c != '\t'; }))
    return Refuse("недопустимый управляющий символ");
  const std::string_view content = Trimmed(line);
  // A # counts only at the start of a line; after a value it belongs to the value.
  if (content.empty() || content.front() == '#') return std::nullopt;
  // The first equals sign divides the line, so a quoted text may contain more of them: Uc1 = "a=b"
  // has the value "a=b" with its quotes.
  const auto equals = content.find('=');
  if (equals == std::string_view::npos) return Refuse("ожидается «имя = значение»");
  const std::string_view name = Trimmed(content.substr(0, equals));
  if (!IsName(name)) {
    return Refuse("ожидается «имя = значение», имя из латинских букв и цифр");
  }
  return Item(name, Trimmed(content.substr(equals + 1)));
}

std::optional<SetupRefusal> Reader::Item(std::string_view nameView, std::string_view value) {
  const std::string name(nameView);
  if (IsRepeatableLessonKey(name)) return LessonLine(name, value);
  const auto [previous, fresh] = seen_.emplace(name, line_);
  if (!fresh) {
    return Refuse("«" + name + "» уже задан в строке " + std::to_string(previous->second));
  }
  if (name == "page") {
    if (!KnownPage(value)) {
      return Refuse(IsName(value) ? "неизвестная страница «" + std::string(value) + "»"
                                  : "неизвестная страница");
    }
    setup_.page = value;
    return std::nullopt;
  }
  if (name == "curves") {
    setup_.pagesWithCurves.clear();
    std::size_t start = 0;
    while (start < value.size()) {
      const auto end = std::min(value.find_first_of(" \t", start), value.size());
      const std::string_view page = value.substr(start, end - start);
      if (!page.empty()) {
        if (!KnownPage(page)) {
          return Refuse(IsName(page) ? "неизвестная страница «" + std::string(page) + "»"
                                     : "неизвестная страница");
        }
        setup_.pagesWithCurves.emplace(page);
      }
      start = end + 1;
    }
    return std::nullopt;
  }
  if (IsLessonKey(name)) return LessonLine(name, value);
  if (name == "AmScale") return Scale(name, value, setup_.amScale);
  if (name == "BmScale") return Scale(name, value, setup_.bmScale);
  for (const auto& field : catalogue_.fields) {
    if (field.name == name) {
      if (value.size() < 2 || value.front() != '"') {
        return Refuse("текст " + Field(field) + " должен стоять в двойных кавычках");
      }
      return FieldText(name, value);
    }
  }
  for (const auto& spinner : catalogue_.spinners) {
    if (spinner.name == name) return SpinnerPosition(spinner, value);
  }
  return Refuse("неизвестный элемент «" + name + "»");
}

std::optional<SetupRefusal> Reader::FieldText(const std::string& name, std::string_view value) {
  auto read = ReadQuoted(value, "поля");
  if (auto* refusal = std::get_if<QuotedRefusal>(&read)) return Refuse(refusal->message);
  std::string& text = std::get<std::string>(read);
  if (*Utf16Length(text) > kLongestFieldText) {
    return Refuse("текст поля длиннее " + std::to_string(kLongestFieldText) + " знаков");
  }
  setup_.fieldTexts[name] = std::move(text);
  return std::nullopt;
}

std::optional<SetupRefusal> Reader::LessonLine(const std::string& name, std::string_view value) {
  if (!setup_.lesson) setup_.lesson.emplace();
  if (auto refusal = ReadLessonLine(name, value, lessonNames_, *setup_.lesson)) {
    return Refuse(*refusal);
  }
  return std::nullopt;
}

std::optional<SetupRefusal> Reader::SpinnerPosition(const SetupCatalogue::Spinner& spinner,
                                                    std::string_view value) {
  long long position = 0;
  const char* end = value.data() + value.size();
  // from_chars accepts a minus but neither a plus nor leading blanks. "12px" stops at the p, short
  // of `end`, and a number too large for long long sets ec; both get the same refusal.
  const auto result = std::from_chars(value.data(), end, position);
  if (value.empty() || result.ec != std::errc() || result.ptr != end) {
    return Refuse("положение " + Spinner(spinner) + " должно быть целым числом");
  }
  // Both limits are allowed positions.
  if (position < spinner.min || position > spinner.max) {
    return Refuse("положение " + std::to_string(position) + ' ' + Spinner(spinner) +
                  " вне его пределов " + std::to_string(spinner.min) + "…" +
                  std::to_string(spinner.max));
  }
  setup_.spinnerPositions[spinner.name] = static_cast<int>(position);
  return std::nullopt;
}

std::string Reader::Place(const std::string& page, const std::string& name) const {
  // Stays empty for a page the catalogue lacks; the erase below then has nothing to remove.
  std::string caption;
  for (const auto& entry : catalogue_.pages) {
    if (entry.name == page) caption = entry.caption;
  }
  // One page's caption begins with a space.
  caption.erase(0, caption.find_first_not_of(' '));
  return "(страница «" + caption + "», " + name + ")";
}

std::string Reader::Field(const SetupCatalogue::Field& field) const {
  const std::string label = field.label.empty() ? "" : field.label + ' ';
  return "поля " + label + Place(field.page, field.name);
}

std::string Reader::Spinner(const SetupCatalogue::Spinner& spinner) const {
  const std::string field = spinner.label.empty() ? "" : "поля " + spinner.label + ' ';
  return "счётчика " + field + Place(spinner.page, spinner.name);
}

std::optional<SetupRefusal> Reader::Scale(const std::string& name, std::string_view value,
                                          int& scale) {
  // Compared as text, so "01" and "1.0" are refused, and `scale` keeps its value on a refusal.
  if (value != "1" && value != "2") return Refuse("масштаб " + name + " может быть только 1 или 2");
  scale = value == "1" ? 1 : 2;
  return std::nullopt;
}

// A field or spinner as the page names it, "Uc, мВ"; empty where no label stands beside it.
std::string Words(std::string_view label, std::string_view unit) {
  if (label.empty() || unit.empty()) return std::string(label);
  return std::string(label) + ", " + std::string(unit);
}

// The line above an item: "# Uc, мВ — Компаратор", or the page alone for an unnamed one.
std::string ItemComment(const std::string& words, std::string_view caption) {
  const std::string named = words.empty() ? std::string() : words + " — ";
  return "# " + named + std::string(caption) + '\n';
}

}  // namespace

std::string WriteSetup(const SetupState& setup, const SetupCatalogue& catalogue) {
  std::string out(kVersionLine);
  out += "\npage = " + setup.page + "\ncurves =";
  for (const auto& page : catalogue.pages) {
    if (setup.pagesWithCurves.count(page.name)) out += ' ' + page.name;
  }
  out += "\nAmScale = " + std::to_string(setup.amScale);
  out += "\nBmScale = " + std::to_string(setup.bmScale) + '\n';
  for (const auto& page : catalogue.pages) {
    const std::string_view caption = Trimmed(page.caption);
    out += "\n# " + page.name + ": " + std::string(caption) + '\n';
    for (const auto& field : catalogue.fields) {
      const auto text = setup.fieldTexts.find(field.name);
      if (field.page != page.name || text == setup.fieldTexts.end()) continue;
      out += ItemComment(Words(field.label, field.unit), caption);
      out += field.name + " = ";
      AppendQuoted(out, text->second);
      out += '\n';
    }
    for (const auto& spinner : catalogue.spinners) {
      const auto position = setup.spinnerPositions.find(spinner.name);
      if (spinner.page != page.name || position == setup.spinnerPositions.end()) continue;
      const std::string words = Words(spinner.label, spinner.unit);
      out += ItemComment(words.empty() ? "счётчик" : "счётчик поля " + words, caption);
      out += spinner.name + " = " + std::to_string(position->second) + '\n';
    }
  }
  if (setup.lesson) AppendLessonLines(out, *setup.lesson);
  return out;
}

std::variant<SetupState, SetupRefusal> ReadSetup(std::string_view text,
                                                 const SetupCatalogue& catalogue,
                                                 const SetupState& base) {
  // Left in place, the mark would keep the first line from matching kVersionLine.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  SetupState setup = base;
  Reader reader(catalogue, setup);
  int number = 0;
  std::size_t start = 0;
  // With <=, an empty text still yields one line and is refused for its missing version line. A
  // text ending in a newline yields a last empty line, which the reader skips.
  while (start <= text.size()) {
    const auto newline = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, newline - start);
    // Allows CR LF line ends; a carriage return left in the line would be refused as a control
    // character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    start = newline + 1;
    if (number == 1) {
      const std::string_view first = Trimmed(line);
      if (first == kVersionLine) continue;
      // The blank after kMagic is part of the match: "opamp-lab setup 2" is an unknown version,
      // while "opamp-lab setups" is not a setup file.
      if (first.substr(0, kMagic.size() + 1) == std::string(kMagic) + ' ') {
        const std::string_view version = Trimmed(first.substr(kMagic.size() + 1));
        // A version such as "1.5" is not a name because of its point, so the message leaves it
        // out.
        const std::string shown = IsName(version) ? " «" + std::string(version) + "»" : "";
        return SetupRefusal{
            1, "строка 1: неизвестная версия настройки" + shown + "; программа читает версию 1"};
      }
      return SetupRefusal{1, "строка 1: это не файл настройки: первая строка должна быть «" +
                                 std::string(kVersionLine) + "»"};
    }
    if (auto refusal = reader.Line(number, line)) return *refusal;
  }
  return setup;
}
