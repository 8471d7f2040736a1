#pragma once

#include <optional>
#include <string_view>

#include "page_steps.h"

// The step the browser page names: "next", "previous", "first" or "last".
std::optional<PageStep> PageStepNamed(std::string_view name);
