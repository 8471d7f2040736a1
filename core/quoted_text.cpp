#include "quoted_text.h"

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (IsControl(c)) {
          const auto byte = static_cast<unsigned char>(c);
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::variant<std::string, QuotedRefusal> ReadQuoted(std::string_view value,
                                                    std::string_view whose) {
  if (value.empty() || value.front() != '"')
    return QuotedRefusal{"текст должен стоять в двойных кавычках"};
  std::string text;
  std::size_t i = 1;
  for (; i < value.size() && value[i] != '"'; ++i) {
    if (value[i] != '\\') {
      text += value[i];
      continue;
    }
    if (++i == value.size()) break;
    switch (value[i]) {
      case '"':
      case '\\':
        text += value[i];
        break;
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 'x': {
        const int high = i + 2 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(value[i + 2]) : -1;
        // Only ASCII, so that the text stays UTF-8.
        if (low < 0 || high > 7) return QuotedRefusal{"после «\\x» нужны две цифры от 00 до 7F"};
        text += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return QuotedRefusal{"неизвестная последовательность «\\" + std::string(1, value[i]) +
                             "» в тексте" + (whose.empty() ? "" : " " + std::string(whose))};
    }
  }
  if (i >= value.size()) return QuotedRefusal{"нет закрывающей кавычки"};
  if (i + 1 != value.size()) return QuotedRefusal{"лишние символы после закрывающей кавычки"};
  return text;
}
