// libFuzzer target for the script reader: whatever the bytes, a script is either refused with the
// number of one of its lines or read into commands that each name a control of the right kind and
// read the same again on their own; nothing crashes or hangs.
#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "script_reader.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

std::vector<std::string> Lines(const std::string& script) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= script.size()) {
    const std::size_t end = std::min(script.find('\n', start), script.size());
    lines.push_back(script.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The windows' names have these shapes; anything else is no control.
ControlKind KindOf(const std::string& name) {
  if (name == "Form1" || name == "Form2" || name == "Form3") return ControlKind::Window;
  static const QRegularExpression shape(
      "^(?:Form[23]\\.)?(TabSheet|UpDown|MaskEdit|BitBtn|Chart|Series|Label|Image)[1-9][0-9]?$");
  const QRegularExpressionMatch match = shape.match(QString::fromStdString(name));
  if (!match.hasMatch()) return ControlKind::None;
  const QString kind = match.captured(1);
  if (kind == "TabSheet") return ControlKind::Sheet;
  if (kind == "UpDown") return ControlKind::Spinner;
  if (kind == "MaskEdit") return ControlKind::Field;
  if (kind == "BitBtn") return ControlKind::Button;
  if (kind == "Chart") return ControlKind::Chart;
  if (kind == "Series") return ControlKind::Series;
  return ControlKind::Other;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = Lines(script);
  std::vector<ScriptCommand> commands;
  if (const auto error = ReadScript(script, KindOf, commands)) {
    static const QRegularExpression lineNumber("^line ([1-9][0-9]*): .+");
    const QRegularExpressionMatch match = lineNumber.match(QString::fromStdString(*error));
    if (!match.hasMatch()) Fail("refusal without a line number", *error);
    if (match.captured(1).toLongLong() > static_cast<long long>(lines.size()))
      Fail("refusal past the last line", *error);
    return 0;
  }
  int previous = 0;
  for (const ScriptCommand& command : commands) {
    if (command.line <= previous || command.line > static_cast<int>(lines.size()))
      Fail("command on no line of its own", command.verb->name);
    previous = command.line;
    std::vector<ScriptCommand> alone;
    const std::string& line = lines[static_cast<std::size_t>(command.line - 1)];
    if (ReadScript(line, KindOf, alone) || alone.size() != 1 || alone[0].verb != command.verb ||
        alone[0].arguments != command.arguments)
      Fail("line reads differently on its own", line);
    const bool repeats = command.verb->id == VerbId::Click || command.verb->id == VerbId::Key;
    if (repeats && !Repeats(command.arguments, 2)) Fail("repeat count let through", line);
  }
  return 0;
}
