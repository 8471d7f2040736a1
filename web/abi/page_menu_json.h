#pragma once

#include <string>

// The page's background menu: {"entries": [{"name", "caption", "separatorBefore",
// "formats"?: [{"name", "caption"}]}]}.
std::string PageMenuJson();
