#pragma once

#include <span>
#include <string>

#include "json_members.h"

// The page's TypeScript interfaces of the objects described.
std::string TypeScriptInterfaces(std::span<const JsonInterface> interfaces);

// The same as data, for a test to hold a written description to:
// {"LabDescription": {"caption": {"type": "string", "optional": false}, ...}, ...}.
std::string InterfacesJson(std::span<const JsonInterface> interfaces);
