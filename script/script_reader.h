#pragma once

#include <QtCore/qnamespace.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// One command of a scripted session, checked against the windows before anything runs.
struct ScriptCommand {
  int line;
  QString verb;
  QStringList arguments;  // for type and paste: the control, then the text as written
};

// What a name in a script stands for, as far as the reader needs to know.
enum class ControlKind { None, Sheet, Spinner, Field, Button, Chart, Series, Window, Other };
using ControlKindOf = std::function<ControlKind(const QString& name)>;

// The most repeats one click or key command may ask for: more than any spinner has positions.
inline constexpr int kMostRepeats = 10000;

// Reads and checks a whole script against the names the windows have. On the first line it
// cannot read, gives "line N: " and the reason, and the commands read so far are not to be run.
std::optional<QString> ReadScript(const QString& script, const ControlKindOf& kindOf,
                                  std::vector<ScriptCommand>& commands);

// The Qt key of a key name without "Key_" ("Up", "Backspace").
std::optional<Qt::Key> KeyByName(const QString& name);
// The repeat count of a click or key command (1 when not given).
std::optional<int> Repeats(const QStringList& arguments, int index);
