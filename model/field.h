#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "spinner_rule.h"

// The keys a one-line field answers to by itself, as a classic edit control does.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Up, Down, Other };

// One-line parameter field: its text, which is what the routines read, and the cursor and
// selection that keys and typing act on. Its change event fires on every edit and every write that
// changes the text, never for an identical text.
class Field {
 public:
  Field(std::string name, std::string text, bool editable);

  const std::string& Name() const { return name_; }
  // What the routines read. Every reading a person sees goes through ShownText().
  const std::string& Text() const { return text_; }
  bool Editable() const { return editable_ && !hidden_; }

  // A lesson may hide the value: the field shows «?», takes no typing, and its refusal says
  // nothing of the text.
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }
  const std::string& ShownText() const;

  // A write by the program or by the shell's own editor: fires the change event when the text
  // differs.
  void SetText(std::string text);
  // Puts the text back as a setup recorded it: the views follow, no change event fires.
  void RestoreText(std::string text);

  void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
  // Each view is told after the text or the refusal changed.
  void AddView(std::function<void()> view) { views_.push_back(std::move(view)); }

  // The arrows of the spinner whose position this field shows, which Up and Down in the field
  // click.
  void SetArrows(std::function<void(Arrow)> click) { arrows_ = std::move(click); }

  // Why the page's routine refused this field's value; empty when it did not.
  void SetRefusal(std::string hint);
  const std::string& Refusal() const;

  // Editing as a person does it, in characters (not bytes): the cursor goes to the end, or the
  // whole text is selected; typing replaces the selection; keys move, delete or step the spinner.
  // A field that is not editable takes none of it.
  void MoveCursorToEnd();
  void SelectAll();
  void Type(std::string_view text);
  void PressKey(EditKey key);

 private:
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  void TellViews();

  std::string name_;
  std::string text_;
  bool editable_;
  bool hidden_ = false;
  std::function<void()> onChange_;
  std::vector<std::function<void()>> views_;
  std::function<void(Arrow)> arrows_;
  std::string refusal_;
  std::size_t cursor_ = 0;  // in characters
  std::size_t anchor_ = 0;  // the selection's other end, equal to the cursor when none
};
