#include "field.h"

#include <algorithm>

namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Counts the bytes that start a character: "Ко" is four bytes but two characters.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuationByte(byte); }));
}

// The byte where the character of that index starts, or the text's size past its end.
std::size_t ByteOfCharacter(std::string_view text, std::size_t character) {
  std::size_t seen = 0;
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (IsContinuationByte(text[byte])) continue;
    if (seen == character) return byte;
    ++seen;
  }
  return text.size();
}

}  // namespace

Field::Field(std::string name, std::string text, bool editable)
    : name_(std::move(name)), text_(std::move(text)), editable_(editable) {}

void Field::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Old positions may lie past the end of the new text, so both ends move to its end before anyone
  // is told.
  cursor_ = anchor_ = CharacterCount(text_);
  TellViews();
  if (onChange_) onChange_();
}

void Field::RestoreText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cursor_ = anchor_ = CharacterCount(text_);
  TellViews();
}

void Field::SetRefusal(std::string hint) {
  if (hint == refusal_) return;
  refusal_ = std::move(hint);
  TellViews();
}

void Field::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  TellViews();
}

const std::string& Field::ShownText() const {
  static const std::string kHidden = "?";
  return hidden_ ? kHidden : text_;
}

const std::string& Field::Refusal() const {
  static const std::string kNone;
  return hidden_ ? kNone : refusal_;
}

void Field::TellViews() {
  for (const auto& view : views_) view();
}

void Field::MoveCursorToEnd() {
  cursor_ = anchor_ = CharacterCount(text_);
}

void Field::SelectAll() {
  anchor_ = 0;
  cursor_ = CharacterCount(text_);
}

void Field::Replace(std::size_t from, std::size_t to, std::string_view text) {
  const std::size_t begin = ByteOfCharacter(text_, from);
  const std::size_t end = ByteOfCharacter(text_, to);
  std::string edited = text_.substr(0, begin);
  edited += text;
  edited += text_.substr(end);
  const std::size_t cursor = from + CharacterCount(text);
  SetText(std::move(edited));
  // SetText left the cursor at the end of the text, so it is put just after the inserted part
  // here. This also drops the selection when the text came out unchanged.
  cursor_ = anchor_ = cursor;
}

void Field::Type(std::string_view text) {
  if (!Editable()) return;
  Replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), text);
}

void Field::PressKey(EditKey key) {
  if ((key == EditKey::Up || key == EditKey::Down) && arrows_) {
    arrows_(key == EditKey::Up ? Arrow::Up : Arrow::Down);
    return;
  }
  const std::size_t length = CharacterCount(text_);
  const std::size_t from = std::min(cursor_, anchor_);
  const std::size_t to = std::max(cursor_, anchor_);
  switch (key) {
    case EditKey::Backspace:
      if (!Editable()) return;
      if (from != to) {
        Replace(from, to, {});
      } else if (cursor_ > 0) {
        Replace(cursor_ - 1, cursor_, {});
      }
      return;
    case EditKey::Delete:
      if (!Editable()) return;
      if (from != to) {
        Replace(from, to, {});
      } else if (cursor_ < length) {
        Replace(cursor_, cursor_ + 1, {});
      }
      return;
    case EditKey::Left:
      cursor_ = anchor_ = from != to ? from : (cursor_ > 0 ? cursor_ - 1 : 0);
      return;
    case EditKey::Right:
      cursor_ = anchor_ = from != to ? to : std::min(cursor_ + 1, length);
      return;
    case EditKey::Home:
      cursor_ = anchor_ = 0;
      return;
    case EditKey::End:
      cursor_ = anchor_ = length;
      return;
    case EditKey::Up:
    case EditKey::Down:
    case EditKey::Other:
      return;
  }
}
