#include "headless_player.h"

#include "setup_file.h"

std::optional<std::string> HeadlessPlayer::Refuses(const Verb& verb) const {
  switch (verb.id) {
    case VerbId::Export:
    case VerbId::ExportPage:
      return std::string(verb.name) + " draws pictures through the windows; play this " +
             "script with opamp-lab-script";
    default:
      return std::nullopt;
  }
}

Field& HeadlessPlayer::FieldNamed(const std::string& name) const {
  std::string control;
  return ControlsOf(name, control).GetField(control);
}

void HeadlessPlayer::Click(const std::string& spinner, Arrow arrow) {
  std::string control;
  ControlsOf(spinner, control).GetSpinner(control).Click(arrow);
}

// Only a field has a cursor to move; for other controls this does nothing.
void HeadlessPlayer::Focus(const std::string& control) {
  std::string name;
  if (Field* field = ControlsOf(control, name).FindField(name)) field->MoveCursorToEnd();
}

// A key goes to the control; one it does not take goes on to its window, where Escape closes a
// waveform window.
void HeadlessPlayer::Key(const std::string& control, ScriptKey key) {
  std::string name;
  const ControlSet& controls = ControlsOf(control, name);
  if (Field* field = controls.FindField(name)) {
    switch (key) {
      case ScriptKey::Backspace:
        return field->PressKey(EditKey::Backspace);
      case ScriptKey::Delete:
        return field->PressKey(EditKey::Delete);
      case ScriptKey::Left:
        return field->PressKey(EditKey::Left);
      case ScriptKey::Right:
        return field->PressKey(EditKey::Right);
      case ScriptKey::Home:
        return field->PressKey(EditKey::Home);
      case ScriptKey::End:
        return field->PressKey(EditKey::End);
      case ScriptKey::Up:
        return field->PressKey(EditKey::Up);
      case ScriptKey::Down:
        return field->PressKey(EditKey::Down);
      case ScriptKey::Space:
        return field->Type(" ");
      default:
        return;
    }
  }
  if (Spinner* spinner = controls.FindSpinner(name)) {
    if (key == ScriptKey::Up || key == ScriptKey::Down)
      return spinner->Click(key == ScriptKey::Up ? Arrow::Up : Arrow::Down);
  }
  if (Button* button = controls.FindButton(name); button && key == ScriptKey::Space)
    return button->Press();
  if (Plot* plot = controls.FindPlot(name)) {
    if ((key == ScriptKey::Return || key == ScriptKey::Enter) && plot->HasDoubleClick())
      return plot->DoubleClick();
  }
  if (name == "PageControl1") return KeyOnPageControl(key);
  if (key != ScriptKey::Escape || &controls == &lab_.Controls()) return;
  for (const auto& window : lab_.Context().WaveformWindows())
    if (&window->Controls() == &controls && window->Visible()) window->Close();
}

void HeadlessPlayer::KeyOnPageControl(ScriptKey key) {
  switch (key) {
    case ScriptKey::Right:
      return lab_.StepPage(PageStep::Next);
    case ScriptKey::Left:
      return lab_.StepPage(PageStep::Previous);
    case ScriptKey::Home:
      return lab_.StepPage(PageStep::First);
    case ScriptKey::End:
      return lab_.StepPage(PageStep::Last);
    default:
      return;
  }
}

void HeadlessPlayer::TypeCharacter(const std::string& field, std::string_view character) {
  FieldNamed(field).Type(character);
}

// Selecting everything first makes the typed text replace the old content instead of being
// inserted at the cursor.
void HeadlessPlayer::Paste(const std::string& field, const std::string& text) {
  Field& target = FieldNamed(field);
  target.SelectAll();
  target.Type(text);
}

// Goes through the Delete key, so the field sees an edit like one made by a user.
void HeadlessPlayer::Clear(const std::string& field) {
  Field& target = FieldNamed(field);
  target.SelectAll();
  target.PressKey(EditKey::Delete);
}

void HeadlessPlayer::Press(const std::string& button) {
  std::string name;
  ControlsOf(button, name).GetButton(name).Press();
}

void HeadlessPlayer::DoubleClick(const std::string& chart) {
  std::string name;
  ControlsOf(chart, name).GetPlot(name).DoubleClick();
}

bool HeadlessPlayer::Visible(const std::string& window) const {
  if (const WaveformWindowContents* found = lab_.Context().FindWaveformWindow(window))
    return found->Visible();
  return true;
}

// With no window to measure, the size, caption and both flags are constants; only the current page
// comes from the lab.
WindowReading HeadlessPlayer::ReadWindow() const {
  return {kMainCaption, kClientWidth, kClientHeight, lab_.CurrentPage(), true, true};
}

// Index 0 is cursor A and 1 is B. The first placement on a chart creates its entry with the other
// cursor unset.
void HeadlessPlayer::PlaceCursor(const std::string& chart, int cursor, double x) {
  cursors_[chart][static_cast<std::size_t>(cursor)] = x;
}

// A chart whose cursors were never placed gives two empty positions, without adding an entry to
// the map.
std::array<std::optional<double>, 2> HeadlessPlayer::CursorPositions(
    const std::string& chart) const {
  const auto found = cursors_.find(chart);
  return found == cursors_.end() ? std::array<std::optional<double>, 2>{} : found->second;
}

void HeadlessPlayer::SaveSetup(const std::string& path) {
  if (auto error = SaveSetupFile(setup_, path)) out_ << "setup error \"" << *error << "\"\n";
}

void HeadlessPlayer::OpenSetup(const std::string& path) {
  if (auto error = OpenSetupFile(setup_, path)) out_ << "setup error \"" << *error << "\"\n";
}
