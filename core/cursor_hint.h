#pragma once

#include <string_view>

// How a person points at a chart: with a mouse, or with a finger on a touch screen.
enum class PointerKind { Mouse, Touch };

// What to do next, said once when "Курсоры" is ticked and no cursor stands yet.
std::string_view CursorsHint(PointerKind pointer);
