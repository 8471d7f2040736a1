#include "main_window_files.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>

#include "controls.h"
#include "file_dialogs.h"
#include "file_words.h"
#include "main_window.h"
#include "page_export.h"
#include "print_dialog.h"

namespace {

constexpr FileKind kSetupKinds[] = {{kSetupFileKind, kSetupSuffix}, {"Все файлы", ""}};
constexpr FileKind kPageKinds[] = {{"PNG", "png"}, {"SVG", "svg"}, {"PDF", "pdf"}};

// The first local file a drag carries.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  // Remote addresses are passed over: a remote one followed by a local file gives the local file.
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

MainWindowFiles::MainWindowFiles(MainWindow& form) : QObject(&form), window_(form), setup_(form) {
  struct Key {
    QKeyCombination keys;
    void (MainWindowFiles::*run)();
  };
  const Key keys[] = {
      {Qt::CTRL | Qt::Key_S, &MainWindowFiles::AskAndSave},
      {Qt::CTRL | Qt::Key_O, &MainWindowFiles::AskAndOpen},
      {Qt::CTRL | Qt::Key_P, &MainWindowFiles::PrintCurrentPage},
  };
  for (const Key& key : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.keys), &form);
    connect(shortcut, &QShortcut::activated, this, key.run);
  }
  // The editable fields take dropped text themselves; a dropped file is a setup to them too.
  form.setAcceptDrops(true);
  form.installEventFilter(this);
  for (MaskEdit* field : form.findChildren<MaskEdit*>()) field->installEventFilter(this);
}

MainWindowFiles& FilesOf(MainWindow& form) {
  if (auto* files = form.findChild<MainWindowFiles*>(QString(), Qt::FindDirectChildrenOnly))
    return *files;
  throw std::logic_error("the main window has no files helper");
}

bool MainWindowFiles::OpenShowingRefusal(const QString& path) {
  const auto refusal = setup_.Open(path);
  if (refusal) {
    QMessageBox::warning(&window_, QString::fromUtf8(kSetupNotOpenedTitle), *refusal);
  }
  return !refusal;
}

void MainWindowFiles::OpenOnceShown(const QString& path) {
  // With this as the timer's context, the call is dropped if the helper is destroyed first. The
  // path is captured by value because the caller's string may be gone by then.
  QTimer::singleShot(0, this, [this, path] { OpenShowingRefusal(path); });
}

void MainWindowFiles::AskAndSave() {
  const QString path = AskSaveName(&window_, QString::fromUtf8("Сохранить настройку"),
                                   window_.Tabs()->ActivePage()->Caption().trimmed(), kSetupKinds);
  if (path.isEmpty()) return;
  if (const auto failure = setup_.Save(path)) {
    QMessageBox::warning(&window_, QString::fromUtf8(kSetupNotSavedTitle), *failure);
  }
}

void MainWindowFiles::AskAndOpen() {
  const QString path = AskOpenName(&window_, QString::fromUtf8("Открыть настройку"), kSetupKinds);
  if (path.isEmpty()) return;
  OpenShowingRefusal(path);
}

void MainWindowFiles::PrintCurrentPage() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  TabSheet& page = *window_.Tabs()->ActivePage();
  if (AskPrint(&window_, printer, QString::fromUtf8("Печать страницы"), page.Caption().trimmed()))
    PrintPage(page, printer);
}

void MainWindowFiles::AskAndSavePage() {
  TabSheet& page = *window_.Tabs()->ActivePage();
  const QString path = AskSaveName(&window_, QString::fromUtf8("Сохранить страницу"),
                                   page.Caption().trimmed(), kPageKinds);
  if (path.isEmpty()) return;
  const WriteResult result = SavePage(page, path);
  if (result != WriteResult::Written)
    QMessageBox::warning(&window_, QString::fromUtf8("Ошибка"), WriteFailure(path, result));
}

bool MainWindowFiles::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    // Returning false lets a drag without a local file, such as plain text, reach the field's own
    // handling.
    if (DraggedFile(drag->mimeData()).isEmpty()) return false;
    drag->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DraggedFile(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->acceptProposedAction();
    OpenShowingRefusal(path);
    return true;
  }
  return false;
}
