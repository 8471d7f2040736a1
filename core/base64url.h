#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 with the URL and file name safe alphabet ("-" and "_" for "+" and "/"), padding optional,
// as a link carries a file's text. Nothing when the text is not such: a character outside the
// alphabet, a lone last character, padding inside or bits left over.
std::optional<std::string> DecodeBase64Url(std::string_view text);
std::string EncodeBase64Url(std::string_view bytes);
