#include "window_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "chart.h"
#include "file_messages.h"
#include "file_words.h"
#include "main_window.h"

WindowSetup::WindowSetup(MainWindow& form) : window_(form), setup_(form.Model()) {}

void WindowSetup::Apply(const SetupState& setup) {
  for (Chart* chart : window_.findChildren<Chart*>()) {
    if (chart->Zoomed()) chart->UndoZoom();
  }
  setup_.Apply(setup);
}

std::optional<QString> WindowSetup::Save(const QString& path) const {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  const QByteArray text = QByteArray::fromStdString(WriteSetup(Capture(), Catalogue()));
  // A short write counts as a failure, not only an error return.
  const bool written = opened && file.write(text) == text.size();
  const WriteResult result = Finish(file, opened, written);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

std::optional<QString> WindowSetup::Open(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return ReadFailure(path);
  constexpr auto kLargest = static_cast<qint64>(kLargestSetupFile);
  if (file.size() > kLargest) return NotOpened(path, QString::fromUtf8(kTooLargeForSetup));
  const QByteArray text = file.read(kLargest + 1);
  if (text.size() > kLargest) return NotOpened(path, QString::fromUtf8(kTooLargeForSetup));
  const auto read =
      ReadSetup(std::string_view(text.constData(), text.size()), Catalogue(), setup_.Start());
  if (const auto* refusal = std::get_if<SetupRefusal>(&read)) {
    return NotOpened(path, QString::fromStdString(refusal->message));
  }
  const SetupState& state = std::get<SetupState>(read);
  if (state.lesson && mayOpenLesson_ && !mayOpenLesson_()) return std::nullopt;
  Apply(state);
  return std::nullopt;
}
