#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "application.h"
#include "script_reader.h"

// Plays scripted user actions on the real windows through real input events and prints what the
// windows hold.
class ScriptSession {
 public:
  explicit ScriptSession(Application& windows, std::ostream& out);

  // Reads and checks a whole script. On the first line it cannot read, gives its message.
  std::optional<QString> Parse(const QString& script, std::vector<ScriptCommand>& commands) const;
  void Run(const std::vector<ScriptCommand>& commands);

 private:
  QWidget* Control(const QString& name) const;
  ControlKind KindOf(const QString& name) const;
  Series* FindSeries(const QString& name) const;
  void MakeCurrent(QWidget* control);
  void Execute(const ScriptCommand& command);

  Application& windows_;
  std::ostream& out_;
  QStringList faults_;
};
