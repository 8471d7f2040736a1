#pragma once

#include <string_view>

// The decimal point a person's numbers take, from the language of their desktop or browser
// ("ru-RU", "ru_RU", "de"): "," for Russian and German, "." for any other or none.
std::string_view DecimalPointOfLanguage(std::string_view language);
