#pragma once

#include <string_view>

// How a person points at a chart: with a mouse, or with a finger on a touch screen.
enum class PointerKind { Mouse, Touch };

// What to do next, said from the moment "Курсоры" is ticked until a cursor stands; empty
// otherwise.
std::string_view CursorsHint(PointerKind pointer, bool cursorsOn, bool cursorStands);
