#include "formulas_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "announcements.h"
#include "file_dialogs.h"
#include "fonts.h"
#include "formula_changes.h"
#include "formula_latex.h"
#include "formula_line_view.h"
#include "formula_mathml.h"
#include "formula_panel_words.h"
#include "formula_sheet.h"
#include "lab_formulas.h"
#include "main_window.h"
#include "page_control.h"
#include "page_export.h"
#include "pages/page_table.h"
#include "print_dialog.h"
#include "source_marks.h"

namespace {

QString Words(std::string_view words) {
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// Large enough to read from the back of a lecture room; the steps keep it between a page's
// labels and a projector's headline.
constexpr int kStartTextSize = 22;
constexpr int kTextSizeStep = 4;
constexpr int kSmallestTextSize = 14;
constexpr int kLargestTextSize = 72;
constexpr int kGapToMainWindow = 8;
constexpr int kNarrowestWidth = 320;
// Beside a page in a report: as wide as a chart, in a size between the labels' and the window's.
constexpr int kSheetWidth = 460;
constexpr int kSheetTextSize = 18;
constexpr FileKind kPageKinds[] = {{"PNG", "png"}, {"SVG", "svg"}, {"PDF", "pdf"}};

int NoteSize(int textSize) {
  return std::max(14, textSize * 3 / 4);
}

// A line focused as a whole marks every field it names; a quantity stepped to, its own.
std::set<std::string> FocusedSources(const FormulaLineView& line) {
  const int focused = line.FocusedQuantity();
  if (focused >= 0) return {line.Quantities()[static_cast<std::size_t>(focused)].source};
  return {line.Sources().begin(), line.Sources().end()};
}

QString PageCaption(const std::string& sheet) {
  for (const PageEntry& page : CircuitPages())
    if (sheet == page.sheet) return QString::fromUtf8(page.caption).trimmed();
  return {};
}

}  // namespace

FormulasWindow::FormulasWindow(Lab& lab, MainWindow& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      lab_(lab),
      mainWindow_(mainWindow),
      marks_(std::make_unique<SourceMarks>(mainWindow, lab.Controls())),
      textSize_(kStartTextSize) {
  setObjectName("FormulasWindow");
  setWindowTitle(Words(PanelWords().title));
  setFont(DefaultFont());
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName("formulasPage");
  QFont titleFont = LabelFont();
  titleFont.setBold(true);
  title_->setFont(titleFont);
  layout->addWidget(title_);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("formulasScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::StyledPanel);
  linesBox_ = new QWidget(scroll);
  linesBox_->setObjectName("formulasLines");
  linesBox_->setAccessibleName(Words(PanelWords().lines));
  linesBox_->setAutoFillBackground(true);
  linesBox_->setBackgroundRole(QPalette::Base);
  linesLayout_ = new QVBoxLayout(linesBox_);
  linesLayout_->setContentsMargins(4, 4, 4, 4);
  note_ = new QLabel(linesBox_);
  note_->setObjectName("formulasNote");
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  QFont noteFont = LabelFont();
  noteFont.setPixelSize(NoteSize(textSize_));
  note_->setFont(noteFont);
  linesLayout_->addWidget(note_);
  linesLayout_->addStretch(1);
  scroll->setWidget(linesBox_);
  layout->addWidget(scroll, 1);
  BuildButtons(*layout);

  for (const auto& [keys, steps] : {std::pair{QKeySequence(QKeySequence::ZoomIn), 1},
                                    {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                    {QKeySequence(QKeySequence::ZoomOut), -1},
                                    {QKeySequence(Qt::CTRL | Qt::Key_0), 0}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, steps = steps] { ChangeTextSize(steps); });
  }

  lab.AddPageView([this] { ScheduleRefresh(); });
  lab.Context().AddRunView([this] { ScheduleRefresh(); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { MarkSymbolsOf(now); });
  resize(480, kClientHeight);
}

// The window closes as it goes, after its marks and lines no longer answer.
FormulasWindow::~FormulasWindow() {
  disconnect(qApp, nullptr, this, nullptr);
  marks_.reset();
  lines_.clear();
}

void FormulasWindow::BuildButtons(QVBoxLayout& layout) {
  auto* row = new QHBoxLayout;
  auto* latex = new QPushButton(Words(PanelWords().copyLatex), this);
  latex->setObjectName("copyLatex");
  connect(latex, &QPushButton::clicked, this, &FormulasWindow::CopyLatex);
  auto* mathml = new QPushButton(Words(PanelWords().copyMathML), this);
  mathml->setObjectName("copyMathML");
  connect(mathml, &QPushButton::clicked, this, &FormulasWindow::CopyMathML);
  auto* smaller = new QPushButton(QString::fromUtf8("A\u2212"), this);
  smaller->setObjectName("textSmaller");
  smaller->setToolTip(QString::fromUtf8("Мельче (Ctrl+минус)"));
  smaller->setAccessibleName(QString::fromUtf8("Мельче"));
  connect(smaller, &QPushButton::clicked, this, [this] { ChangeTextSize(-1); });
  auto* larger = new QPushButton(QString::fromUtf8("A+"), this);
  larger->setObjectName("textLarger");
  larger->setToolTip(QString::fromUtf8("Крупнее (Ctrl+плюс)"));
  larger->setAccessibleName(QString::fromUtf8("Крупнее"));
  connect(larger, &QPushButton::clicked, this, [this] { ChangeTextSize(1); });
  for (QPushButton* button : {smaller, larger}) button->setFixedWidth(36);
  auto* save = new QPushButton(Words(PanelWords().savePage), this);
  save->setObjectName("savePageWithFormulas");
  connect(save, &QPushButton::clicked, this, &FormulasWindow::SavePageWithFormulas);
  auto* print = new QPushButton(Words(PanelWords().print), this);
  print->setObjectName("printPageWithFormulas");
  print->setAccessibleName(Words(PanelWords().printName));
  connect(print, &QPushButton::clicked, this, &FormulasWindow::PrintPageWithFormulas);
  auto* reportRow = new QHBoxLayout;
  reportRow->addWidget(save);
  reportRow->addWidget(print);
  reportRow->addStretch(1);
  layout.addLayout(reportRow);
  row->addWidget(latex);
  row->addWidget(mathml);
  row->addStretch(1);
  row->addWidget(smaller);
  row->addWidget(larger);
  layout.addLayout(row);
}

void FormulasWindow::Open() {
  if (!placed_) PlaceBesideMainWindow();
  show();
  raise();
  activateWindow();
}

void FormulasWindow::Toggle() {
  if (isVisible()) {
    hide();
  } else {
    Open();
  }
}

// To the right of the main window where the screen has room, else to its left, else over the
// screen's right edge; the main window itself never moves.
void FormulasWindow::PlaceBesideMainWindow() {
  placed_ = true;
  const QRect main = mainWindow_.frameGeometry();
  const QScreen* screen =
      mainWindow_.screen() ? mainWindow_.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const int frame = std::max(0, frameGeometry().width() - width());
  const int right = area.right() + 1 - (main.right() + 1 + kGapToMainWindow);
  const int leftRoom = main.left() - kGapToMainWindow - area.left();
  // A narrower window beside the main one reads better than a wide one over it.
  const int room = std::max(right, leftRoom) - frame;
  if (room >= kNarrowestWidth) resize(std::min(width(), room), height());
  const int outer = width() + frame;
  int left = main.right() + 1 + kGapToMainWindow;
  if (left + outer > area.right() + 1) left = main.left() - kGapToMainWindow - outer;
  if (left < area.left()) left = area.right() + 1 - outer;
  move(left, std::max(area.top(), main.top()));
}

void FormulasWindow::ScheduleRefresh() {
  if (!isVisible() || refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void FormulasWindow::Refresh() {
  refreshPending_ = false;
  FormulaPanel before = std::move(panel_);
  panel_ = CurrentPageFormulas(lab_);
  title_->setText(PageCaption(lab_.CurrentPage()));
  const std::string& point = lab_.Context().DecimalPoint();
  // A run on the page shown before is heard by what it changed; a new page is read by moving
  // to it.
  const bool samePage = lab_.CurrentPage() == refreshedPage_;
  refreshedPage_ = lab_.CurrentPage();
  const std::string heard = samePage ? ChangedResults(before, panel_, point) : std::string();
  while (lines_.size() > panel_.lines.size()) {
    delete lines_.back();
    lines_.pop_back();
  }
  QFont font = LabelFont();
  font.setPixelSize(textSize_);
  while (lines_.size() < panel_.lines.size()) {
    auto* line = new FormulaLineView(linesBox_);
    line->setObjectName(QStringLiteral("formulaLine%1").arg(lines_.size()));
    line->setFont(font);
    connect(line, &FormulaLineView::pointedAt, this, [this](const QString& source) {
      MarkSources(source.isEmpty() ? std::set<std::string>{}
                                   : std::set<std::string>{source.toStdString()});
    });
    connect(line, &FormulaLineView::focusChanged, this, [this, line](bool focused) {
      MarkSources(focused ? FocusedSources(*line) : std::set<std::string>{});
    });
    connect(line, &FormulaLineView::quantityFocused, this,
            [this, line] { MarkSources(FocusedSources(*line)); });
    // Under the note, which says first why a run gave no values.
    linesLayout_->insertWidget(1 + static_cast<int>(lines_.size()), line);
    lines_.push_back(line);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i]->SetLine(panel_.lines[i], point);
    lines_[i]->show();
  }
  QString note = QString::fromStdString(panel_.note);
  if (panel_.lines.empty() && note.isEmpty()) note = Words(PanelWords().noFormulas);
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  MarkSymbolsOf(QApplication::focusWidget());
  if (!heard.empty()) AnnounceResults(QString::fromStdString(heard));
}

// The panel tells of the changed results as a chart tells of its changed curves, once a run.
void FormulasWindow::AnnounceResults(const QString& heard) {
  if (linesBox_->accessibleDescription() == heard) {
    AnnounceFormulaResults(*linesBox_);
    return;
  }
  linesBox_->setAccessibleDescription(heard);
}

std::vector<FormulaLineView*> FormulasWindow::Lines() const {
  return lines_;
}

QString FormulasWindow::Note() const {
  return note_->isVisible() ? note_->text() : QString();
}

void FormulasWindow::ChangeTextSize(int steps) {
  const int size = steps == 0 ? kStartTextSize
                              : std::clamp(textSize_ + steps * kTextSizeStep, kSmallestTextSize,
                                           kLargestTextSize);
  if (size == textSize_) return;
  textSize_ = size;
  for (FormulaLineView* line : lines_) {
    QFont font = line->font();
    font.setPixelSize(size);
    line->setFont(font);
  }
  QFont noteFont = note_->font();
  noteFont.setPixelSize(NoteSize(size));
  note_->setFont(noteFont);
}

std::vector<QWidget*> FormulasWindow::MarkedSources() const {
  return marks_ ? marks_->Marked() : std::vector<QWidget*>{};
}

void FormulasWindow::MarkSources(const std::set<std::string>& sources) {
  if (marks_) marks_->Show(sources);
}

void FormulasWindow::MarkSymbolsOf(QWidget* focused) {
  std::set<std::string> marked;
  if (focused && focused->window() == &mainWindow_ && !focused->objectName().isEmpty())
    marked.insert(focused->objectName().toStdString());
  if (focused && focused->window() == this) return;
  for (FormulaLineView* line : lines_) line->SetMarked(marked);
}

QString FormulasWindow::PanelLatex() const {
  const std::string& point = lab_.Context().DecimalPoint();
  QStringList lines;
  for (const FormulaLine& line : CurrentPageFormulas(lab_).lines)
    lines.append(QString::fromStdString(FormulaLineLatex(line, point)));
  return lines.join(QStringLiteral("\n"));
}

QString FormulasWindow::PanelMathML() const {
  const std::string& point = lab_.Context().DecimalPoint();
  QStringList lines;
  for (const FormulaLine& line : CurrentPageFormulas(lab_).lines)
    lines.append(QString::fromStdString(FormulaLineMathML(line, point)));
  return lines.join(QStringLiteral("\n"));
}

void FormulasWindow::CopyLatex() const {
  QGuiApplication::clipboard()->setText(PanelLatex());
}

// Word processors take the markup by its type; an editor gets it as text.
void FormulasWindow::CopyMathML() const {
  auto* data = new QMimeData;
  const QString markup = PanelMathML();
  data->setData(QStringLiteral("application/mathml+xml"), markup.toUtf8());
  data->setText(markup);
  QGuiApplication::clipboard()->setMimeData(data);
}

void FormulasWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void FormulasWindow::hideEvent(QHideEvent* event) {
  MarkSources({});
  QWidget::hideEvent(event);
}

void FormulasWindow::keyPressEvent(QKeyEvent* event) {
  const bool closes = event->key() == Qt::Key_Escape || event->key() == Qt::Key_F2;
  if (closes && event->modifiers() == Qt::NoModifier) {
    hide();
    mainWindow_.activateWindow();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {

FormulaSheet SheetOf(Lab& lab) {
  return LayOutFormulaSheet(CurrentPageFormulas(lab), lab.Context().DecimalPoint(), kSheetWidth,
                            kSheetTextSize);
}

PageAside AsideOf(const FormulaSheet& sheet) {
  return {sheet.size, [&sheet](QPainter& painter) { PaintFormulaSheet(painter, sheet); }};
}

}  // namespace

QString FormulasWindow::PageStem() const {
  return mainWindow_.Tabs()->ActivePage()->Caption().trimmed() + Words(PanelWords().fileSuffix);
}

void FormulasWindow::SavePageWithFormulas() {
  const QString path = AskSaveName(this, QString::fromUtf8("Сохранить страницу с формулами"),
                                   PageStem(), kPageKinds);
  if (path.isEmpty()) return;
  const FormulaSheet sheet = SheetOf(lab_);
  const PageAside aside = AsideOf(sheet);
  const WriteResult result = SavePage(*mainWindow_.Tabs()->ActivePage(), path, &aside);
  if (result != WriteResult::Written)
    QMessageBox::warning(this, QString::fromUtf8("Ошибка"), WriteFailure(path, result));
}

void FormulasWindow::PrintPageWithFormulas() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!AskPrint(this, printer, Words(PanelWords().printName), PageStem())) return;
  const FormulaSheet sheet = SheetOf(lab_);
  const PageAside aside = AsideOf(sheet);
  PrintPage(*mainWindow_.Tabs()->ActivePage(), printer, &aside);
}
