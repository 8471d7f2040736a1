#pragma once

#include <optional>
#include <string_view>

enum class Arrow { Up = 0, Down = 1 };

struct SpinnerSettings {
  int min = 0;
  int max = 100;
  int increment = 1;
  int position = 0;
};

// One click on a spinner arrow. The associate's text is given only when the associated field is
// editable: a whole number within Min..Max typed there is adopted as the position before the move.
// The result is the new position, or nothing when the click cannot move (up at Max, down at Min),
// in which case the click does nothing at all.
std::optional<int> SpinnerClick(const SpinnerSettings& spinner, Arrow arrow,
                                std::optional<std::string_view> editableAssociateText = {});

// The text an associated spinner writes into its field.
std::string PositionText(int position);
