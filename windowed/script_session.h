#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <ostream>
#include <vector>

#include "application.h"
#include "script_player.h"

// Plays scripted user actions on the real windows through real input events: mouse clicks on the
// arrows, tabs and buttons, key presses and typed characters in the widgets.
class ScriptSession : public ScriptPlayer {
 public:
  // Also routes the application's error reports into this session's faults for as long as it
  // lives.
  ScriptSession(Application& windows, std::ostream& out);
  ~ScriptSession() override;

  // Returns the error's text, or nothing when the script is valid.
  std::optional<QString> Parse(const QString& script, std::vector<ScriptCommand>& commands) const;

 protected:
  void MakeCurrent(const std::string& sheet) override;
  void Click(const std::string& spinner, Arrow arrow) override;
  void Key(const std::string& control, ScriptKey key) override;
  void Focus(const std::string& control) override;
  void TypeCharacter(const std::string& field, std::string_view character) override;
  void Paste(const std::string& field, const std::string& text) override;
  void Clear(const std::string& field) override;
  void Press(const std::string& button) override;
  void DoubleClick(const std::string& chart) override;
  // Runs the events that earlier actions left queued, so that later readings see their effect.
  void Settle() override;

  std::string FieldHint(const std::string& field) const override;
  bool Answer(int task, const std::string& typed) override;
  bool Visible(const std::string& window) const override;
  WindowReading ReadWindow() const override;
  void PlaceCursor(const std::string& chart, int cursor, double x) override;
  std::array<std::optional<double>, 2> CursorPositions(const std::string& chart) const override;
  void SaveSetup(const std::string& path) override;
  void OpenSetup(const std::string& path) override;
  void Export(const std::string& chart, const std::string& path) override;
  void ExportPage(const std::string& path) override;

 private:
  QWidget* Control(const std::string& name) const;
  // The control, in its window made the active one.
  QWidget* Reach(const std::string& name);
  QWidget* Window(const std::string& name) const;

  Application& windows_;
  QMetaObject::Connection faultReports_;  // errors that escape a handler, recorded as faults
};
