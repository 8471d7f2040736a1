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
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  // Reads and checks a whole script. On the first line it cannot read, gives its message.
  std::optional<QString> Parse(const QString& script, std::vector<ScriptCommand>& commands) const;
  void Run(const std::vector<ScriptCommand>& commands);

 private:
  struct Verb;
  static const Verb kVerbs[];
  static const Verb* FindVerb(const QString& name);

  QWidget* Control(const QString& name) const;
  Series* FindSeries(const QString& name) const;
  QWidget* Window(const QString& name) const;
  ControlKind KindOf(const QString& name) const;
  void MakeCurrent(QWidget* control);

  // One action per verb; `control` is the first argument's control, if it names one.
  void Show(const ScriptCommand& command, QWidget* control);
  void Click(const ScriptCommand& command, QWidget* control);
  void Key(const ScriptCommand& command, QWidget* control);
  void Type(const ScriptCommand& command, QWidget* control);
  void Paste(const ScriptCommand& command, QWidget* control);
  void Clear(const ScriptCommand& command, QWidget* control);
  void Press(const ScriptCommand& command, QWidget* control);
  void DoubleClick(const ScriptCommand& command, QWidget* control);
  void Print(const ScriptCommand& command, QWidget* control);
  void Count(const ScriptCommand& command, QWidget* control);
  void Dump(const ScriptCommand& command, QWidget* control);
  void Calls(const ScriptCommand& command, QWidget* control);
  void Faults(const ScriptCommand& command, QWidget* control);
  void Visible(const ScriptCommand& command, QWidget* control);
  void WindowState(const ScriptCommand& command, QWidget* control);
  void SaveSetup(const ScriptCommand& command, QWidget* control);
  void OpenSetup(const ScriptCommand& command, QWidget* control);
  void PlaceCursor(const ScriptCommand& command, QWidget* control);
  void Cursors(const ScriptCommand& command, QWidget* control);
  void Measure(const ScriptCommand& command, QWidget* control);
  void Export(const ScriptCommand& command, QWidget* control);
  void ExportPage(const ScriptCommand& command, QWidget* control);

  Application& windows_;
  std::ostream& out_;
  QStringList faults_;
};
