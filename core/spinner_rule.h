#pragma once

#include <optional>
#include <string_view>

enum class Arrow { Up = 0, Down = 1 };

// How a held arrow repeats: one step at the press, the next after `delayMs`, then one every
// `intervalMs`, never faster however long it is held.
struct SpinnerRepeat {
  int delayMs = 400;
  int intervalMs = 60;
};

struct SpinnerSettings {
  int min = 0;
  int max = 100;
  int increment = 1;
  int position = 0;
};

// The position a spinner takes before a click: the whole number within Min..Max in its editable
// associate's text, otherwise its last position. It keeps it even when the click cannot move.
int AdoptedPosition(const SpinnerSettings& spinner, std::string_view editableAssociateText);

// One click on a spinner arrow. The associate's text is given only when the associated field is
// editable: its adopted position (above) is where the move starts. The result is the new position,
// or nothing when the click cannot move (up at Max, down at Min), in which case the click does
// nothing at all.
std::optional<int> SpinnerClick(const SpinnerSettings& spinner, Arrow arrow,
                                std::optional<std::string_view> editableAssociateText = {});

// The text an associated spinner writes into its field.
std::string PositionText(int position);
