#pragma once

#include <optional>
#include <string_view>

#include "readout_step.h"

// The step of the readout a key of the browser page gives, by its DOM name ("ArrowRight",
// "PageDown"), as the desktop's keys give them; none for another key.
std::optional<ReadoutStep> ReadoutStepOfKey(std::string_view key);
