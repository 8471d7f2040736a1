#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script_verbs.h"

// One command of a scripted session, checked against the windows before anything runs.
struct ScriptCommand {
  int line;
  const Verb* verb;
  Arguments arguments;  // for type and paste: the control, then the text as written
};

// What a name in a script stands for, as far as the reader needs to know.
enum class ControlKind { None, Sheet, Spinner, Field, Button, Chart, Series, Window, Other };
using ControlKindOf = std::function<ControlKind(const std::string& name)>;

// Reads and checks a whole script against the names the windows have. On the first line it
// cannot read, gives "line N: " and the reason, and the commands read so far are not to be run.
std::optional<std::string> ReadScript(std::string_view script, const ControlKindOf& kindOf,
                                      std::vector<ScriptCommand>& commands);
