// libFuzzer target for the script reader: whatever the bytes, a script is either refused with the
// number of one of its lines or read into commands that each name a control of the right kind and
// read the same again on their own; nothing crashes or hangs.
#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "script_reader.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
  std::abort();
}

// The windows' names have these shapes; anything else is no control.
ControlKind KindOf(const QString& name) {
  static const QRegularExpression shape(
      "^(?:Form[23]\\.)?(TabSheet|UpDown|MaskEdit|BitBtn|Chart|Series|Label|Image)[1-9][0-9]?$");
  const QRegularExpressionMatch match = shape.match(name);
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
  const QString script =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList lines = script.split('\n');
  std::vector<ScriptCommand> commands;
  if (const auto error = ReadScript(script, KindOf, commands)) {
    static const QRegularExpression lineNumber("^line ([1-9][0-9]*): .+");
    const QRegularExpressionMatch match = lineNumber.match(*error);
    if (!match.hasMatch()) Fail("refusal without a line number", *error);
    if (match.captured(1).toLongLong() > lines.size()) Fail("refusal past the last line", *error);
    return 0;
  }
  int previous = 0;
  for (const ScriptCommand& command : commands) {
    if (command.line <= previous || command.line > lines.size())
      Fail("command on no line of its own", command.verb);
    previous = command.line;
    std::vector<ScriptCommand> alone;
    if (ReadScript(lines[command.line - 1], KindOf, alone) || alone.size() != 1 ||
        alone[0].verb != command.verb || alone[0].arguments != command.arguments)
      Fail("line reads differently on its own", lines[command.line - 1]);
    if ((command.verb == "click" || command.verb == "key") && !Repeats(command.arguments, 2))
      Fail("repeat count let through", lines[command.line - 1]);
  }
  return 0;
}
