#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <optional>

#include "application.h"

struct ScriptCommand;

// The scripted-session commands of the lab tools: save-setup, open-setup, cursor, cursors,
// measure, export and export-page. Paths are written without spaces; a relative path is taken
// from the working folder.
bool IsLabVerb(const QString& verb);

using ControlLookup = std::function<QWidget*(const QString& name)>;

// The message for a command whose arguments cannot be read, before anything runs.
std::optional<QString> CheckLabCommand(const ScriptCommand& command, const ControlLookup& control);

// `makeCurrent` shows the page of a control the command acts on, as a click on its tab would.
void RunLabCommand(const ScriptCommand& command, Application& windows, std::ostream& out,
                   const ControlLookup& control, const std::function<void(QWidget*)>& makeCurrent);
