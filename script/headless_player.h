#pragma once

#include <map>

#include "lab_setup.h"
#include "script_player.h"

// Plays scripted sessions on the lab alone, with no window: each action is the event the windows
// would have sent the lab. Setups are files the standard library reads and writes; the verbs that
// write pictures need the windows and are refused.
class HeadlessPlayer : public ScriptPlayer {
 public:
  HeadlessPlayer(Lab& lab, std::ostream& out) : ScriptPlayer(lab, out), setup_(lab) {}

 protected:
  std::optional<std::string> Refuses(const Verb& verb) const override;

  void MakeCurrent(const std::string& sheet) override { lab_.ShowPage(sheet); }
  void Click(const std::string& spinner, Arrow arrow) override;
  void Key(const std::string& control, ScriptKey key) override;
  void Focus(const std::string& control) override;
  void TypeCharacter(const std::string& field, std::string_view character) override;
  void Paste(const std::string& field, const std::string& text) override;
  void Clear(const std::string& field) override;
  void Press(const std::string& button) override;
  void DoubleClick(const std::string& chart) override;

  bool Visible(const std::string& window) const override;
  WindowReading ReadWindow() const override;
  void PlaceCursor(const std::string& chart, int cursor, double x) override;
  std::array<std::optional<double>, 2> CursorPositions(const std::string& chart) const override;
  void SaveSetup(const std::string& path) override;
  void OpenSetup(const std::string& path) override;
  void Export(const std::string&, const std::string&) override {}
  void ExportPage(const std::string&) override {}

 private:
  Field& FieldNamed(const std::string& name) const;
  void KeyOnPageControl(ScriptKey key);

  LabSetup setup_;  // made with the lab, so a setup builds on its start state
  std::map<std::string, std::array<std::optional<double>, 2>> cursors_;
};
