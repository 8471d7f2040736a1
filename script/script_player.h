#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"
#include "lab.h"
#include "script_reader.h"
#include "spinner_rule.h"

// What the `window` verb reads of the main window.
struct WindowReading {
  std::string caption;
  int width;
  int height;
  std::string current;
  bool fixedSize;
  bool stayOnTop;
};

// Plays checked scripted sessions on a lab. Every reading of the lab's own state (field texts,
// series, routine calls, faults, curve measurements) is printed here, the same for every player;
// a player delivers the actions and reads what only it has (its windows, its chart cursors).
class ScriptPlayer {
 public:
  ScriptPlayer(Lab& lab, std::ostream& out);
  virtual ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Reads and checks a whole script. On the first line it cannot read, gives its message.
  std::optional<std::string> Parse(std::string_view script,
                                   std::vector<ScriptCommand>& commands) const;
  void Run(const std::vector<ScriptCommand>& commands);

 protected:
  // The controls of the window a name is in: "Form2.Chart17" is in the first waveform window.
  const ControlSet& ControlsOf(const std::string& name, std::string& shortName) const;
  // Anything that would have been shown as a message, in the order it came.
  void RecordFault(const std::string& text) { faults_.push_back(text); }
  // Whether a player can run a verb; a refused one stops the script before anything runs.
  virtual std::optional<std::string> Refuses(const Verb&) const { return std::nullopt; }

  virtual void MakeCurrent(const std::string& sheet) = 0;
  virtual void Click(const std::string& spinner, Arrow arrow) = 0;
  virtual void Key(const std::string& control, ScriptKey key) = 0;
  // Before a key command's presses or a typed text: the focus goes to the control, and a field's
  // cursor to its end.
  virtual void Focus(const std::string& control) = 0;
  virtual void TypeCharacter(const std::string& field, std::string_view character) = 0;
  virtual void Paste(const std::string& field, const std::string& text) = 0;
  virtual void Clear(const std::string& field) = 0;
  virtual void Press(const std::string& button) = 0;
  virtual void DoubleClick(const std::string& chart) = 0;
  // After each command and each repeated step, for a player whose windows have events to handle.
  virtual void Settle() {}

  // What the student reads beside a field: why its value was refused or how its text was read.
  // The model's hint, unless a player's windows show it themselves.
  virtual std::string FieldHint(const std::string& field) const;
  // A student's answer to a lesson's question, as typed ("5 мА"); false when no open lesson has
  // that question or the text is refused. The
  // lesson as the model holds it, unless a player's windows take the answer themselves.
  virtual bool Answer(int task, const std::string& typed);
  // The formula panel of the current page, or of a waveform window when one is named.
  virtual FormulaPanel Formulas(const std::string& window) const;
  virtual bool Visible(const std::string& window) const = 0;
  virtual WindowReading ReadWindow() const = 0;
  virtual void PlaceCursor(const std::string& chart, int cursor, double x) = 0;
  virtual std::array<std::optional<double>, 2> CursorPositions(const std::string& chart) const = 0;
  virtual void SaveSetup(const std::string& path) = 0;
  virtual void OpenSetup(const std::string& path) = 0;
  virtual void Export(const std::string& chart, const std::string& path) = 0;
  virtual void ExportPage(const std::string& path) = 0;

  Lab& lab_;
  std::ostream& out_;

 private:
  ControlKind KindOf(const std::string& name) const;
  void Play(const ScriptCommand& command);
  void PrintCursors(const std::string& chart);
  void PrintLesson();
  void PrintMeasurements(const std::string& chart);
  void PrintFormulas(const std::string& window);

  std::vector<std::string> faults_;
};

// As printf's "%.17g" writes it in the C locale, whatever locale the session runs under.
std::string ScriptNumber(double value);
