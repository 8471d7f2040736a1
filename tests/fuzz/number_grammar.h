#pragma once

#include <cstddef>
#include <string>

// An independent reading of the number grammar, written with regular expressions, for the number
// rules' fuzz target to check the parser against.

// Blanks, a sign, then digits, an optional point with digits, an optional exponent with at least
// one digit; something must follow the blanks and the sign.
bool ValidNumberText(const std::string& text);

// The length of the longest prefix that some valid text begins with: the first character after
// it is where an invalid text breaks the grammar.
std::size_t LongestValidPrefix(const std::string& text);
