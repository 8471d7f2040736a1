#include "teacher_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "announcements.h"
#include "beside_main_window.h"
#include "controls.h"
#include "field_undo.h"
#include "file_dialogs.h"
#include "file_messages.h"
#include "hidden_field_mark.h"
#include "lab_setup.h"
#include "lesson_authoring.h"
#include "lesson_window.h"

namespace {

// A quantity's unit and the target's and tolerance's names with it, kept with its entry.
constexpr int kUnitRole = Qt::UserRole + 1;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The teacher's own texts are shown as they stand, never as markup.
QLabel* PlainLabel(QWidget* parent, const QString& text, const QString& name = {}) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

QPushButton* PushButton(QWidget* parent, const std::string& caption, const char* name) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(name);
  // Enter in a field does nothing of itself: each step is the teacher's choice.
  button->setAutoDefault(false);
  return button;
}

QLabel* RefusalLabel(QWidget* parent, const char* name) {
  QLabel* label = PlainLabel(parent, {}, name);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
  label->setPalette(palette);
  label->hide();
  return label;
}

// A student's lesson closes with the values it opened with back in its hidden fields, whatever
// its spinners stepped them to unseen; the other fields stay as they stand.
void CloseStudentsLesson(Lab& lab) {
  if (!lab.CurrentLesson()) return;
  LabSetup setup(lab);
  SetupState state = setup.Capture();
  state.lesson.reset();
  setup.Apply(state);
}

}  // namespace

TeacherWindow::TeacherWindow(Lab& lab, QWidget& mainWindow, LessonWindow& lessonWindow)
    : QWidget(nullptr, Qt::Window),
      lab_(lab),
      mainWindow_(mainWindow),
      lessonWindow_(lessonWindow),
      words_(DescribeTeacherPanel(LessonDraft(LabLessonNames(lab)), lab)) {
  setObjectName("TeacherWindow");
  BuildWords(words_);
  resize(380, mainWindow.height());
  lab_.AddPageView([this] {
    if (draft_) FillQuantities();
  });
  lab_.Context().AddRunView([this] {
    if (draft_) FillQuantities();
  });
  // A lesson opened while the teacher writes one (Ctrl+O, a dropped file, «Открыть урок…»)
  // becomes the draft, once the opening has finished.
  lab_.AddLessonView([this] {
    if (draft_ && lab_.CurrentLesson() != nullptr && !previewing_)
      QMetaObject::invokeMethod(this, &TeacherWindow::TakeOpenedLesson, Qt::QueuedConnection);
    // A preview ended by another way than the way back (another setup opened) ends as it would.
    if (draft_ && lab_.CurrentLesson() == nullptr && previewing_)
      QMetaObject::invokeMethod(this, &TeacherWindow::EndPreview, Qt::QueuedConnection);
  });
}

TeacherWindow::~TeacherWindow() {
  End();
}

void TeacherWindow::BuildWords(const TeacherPanel& words) {
  setWindowTitle(Text(words.windowTitle));
  // The draft scrolls on a screen too low for it; the window's buttons stay in sight.
  auto* outer = new QVBoxLayout(this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  content_ = new QWidget(scroll_);
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);

  auto* form = new QFormLayout;
  title_ = new QLineEdit(this);
  title_->setObjectName("lessonTitleField");
  title_->setAccessibleName(Text(words.titleName));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("lessonTextField");
  text_->setAccessibleName(Text(words.textName));
  text_->setTabChangesFocus(true);
  text_->setFixedHeight(64);
  form->addRow(Text(words.titleCaption), title_);
  form->addRow(Text(words.textCaption), text_);
  column->addLayout(form);
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& title) {
    if (draft_) draft_->SetTitle(title.toStdString());
  });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (draft_) draft_->SetText(text_->toPlainText().toStdString());
  });

  auto* hidden = new QGroupBox(Text(words.hiddenCaption), this);
  hidden->setObjectName("hiddenFields");
  auto* hiddenColumn = new QVBoxLayout(hidden);
  hiddenEmpty_ = PlainLabel(hidden, Text(words.hiddenEmpty), "hiddenEmpty");
  hiddenColumn->addWidget(hiddenEmpty_);
  hiddenBox_ = new QWidget(hidden);
  hiddenRows_ = new QGridLayout(hiddenBox_);
  hiddenRows_->setContentsMargins(0, 0, 0, 0);
  hiddenColumn->addWidget(hiddenBox_);
  column->addWidget(hidden);

  auto* tasks = new QGroupBox(Text(words.taskCaption), this);
  tasks->setObjectName("taskBox");
  auto* taskColumn = new QVBoxLayout(tasks);
  auto* entry = new QFormLayout;
  quantity_ = new QComboBox(tasks);
  quantity_->setObjectName("quantityChoice");
  quantity_->setAccessibleName(Text(words.quantityName));
  target_ = new QLineEdit(tasks);
  target_->setObjectName("taskTarget");
  target_->setAccessibleName(Text(words.targetName));
  tolerance_ = new QLineEdit(tasks);
  tolerance_->setObjectName("taskTolerance");
  tolerance_->setAccessibleName(Text(words.toleranceName));
  tolerance_->setPlaceholderText(Text(words.tolerancePlaceholder));
  tolerance_->setToolTip(Text(words.toleranceHint));
  taskText_ = new QLineEdit(tasks);
  taskText_->setObjectName("taskText");
  taskText_->setAccessibleName(Text(words.taskTextName));
  const std::pair<TaskPart, QWidget*> parts[] = {{TaskPart::quantity, quantity_},
                                                 {TaskPart::target, target_},
                                                 {TaskPart::tolerance, tolerance_},
                                                 {TaskPart::text, taskText_}};
  const std::string captions[] = {words.quantityCaption, words.targetCaption,
                                  words.toleranceCaption, words.taskTextCaption};
  const char* refusalNames[] = {"refusalQuantity", "refusalTarget", "refusalTolerance",
                                "refusalText"};
  for (std::size_t index = 0; index < std::size(parts); ++index) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(1);
    if (parts[index].second == target_ || parts[index].second == tolerance_) {
      auto* line = new QHBoxLayout;
      line->addWidget(parts[index].second);
      auto* unit = new QLabel(tasks);
      unit->setObjectName(parts[index].second == target_ ? "taskTargetUnit" : "taskToleranceUnit");
      unit->setTextFormat(Qt::PlainText);
      line->addWidget(unit);
      cell->addLayout(line);
    } else {
      cell->addWidget(parts[index].second);
    }
    QLabel* refusal = RefusalLabel(tasks, refusalNames[index]);
    cell->addWidget(refusal);
    refusals_[parts[index].first] = refusal;
    entry->addRow(Text(captions[index]), cell);
  }
  taskColumn->addLayout(entry);
  auto* adds = new QHBoxLayout;
  QPushButton* addGoal = PushButton(tasks, words.addGoal, "addGoal");
  QPushButton* addQuestion = PushButton(tasks, words.addQuestion, "addQuestion");
  adds->addWidget(addGoal);
  adds->addWidget(addQuestion);
  adds->addStretch();
  taskColumn->addLayout(adds);
  connect(quantity_, &QComboBox::currentIndexChanged, this, &TeacherWindow::ShowUnit);
  connect(addGoal, &QPushButton::clicked, this, [this] { AddTask(true); });
  connect(addQuestion, &QPushButton::clicked, this, [this] { AddTask(false); });

  tasks_ = new QTableWidget(0, static_cast<int>(words.taskHeads.size()), tasks);
  tasks_->setObjectName("tasks");
  tasks_->setAccessibleName(Text(words.taskCaption));
  QStringList heads;
  for (const std::string& head : words.taskHeads) heads << Text(head);
  tasks_->setHorizontalHeaderLabels(heads);
  tasks_->verticalHeader()->hide();
  tasks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tasks_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tasks_->setSelectionMode(QAbstractItemView::SingleSelection);
  tasks_->horizontalHeader()->setStretchLastSection(true);
  tasks_->setWordWrap(false);
  tasks_->setTabKeyNavigation(false);
  // The list scrolls rather than grow the window as tasks are added.
  tasks_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  tasks_->setMinimumHeight(90);
  taskColumn->addWidget(tasks_, 1);
  connect(tasks_, &QTableWidget::currentCellChanged, this, [this] { ShowHints(); });
  removeTask_ = PushButton(tasks, words.removeTask, "removeTask");
  taskColumn->addWidget(removeTask_, 0, Qt::AlignLeft);
  connect(removeTask_, &QPushButton::clicked, this, &TeacherWindow::RemoveTask);

  hints_ = new QListWidget(tasks);
  hints_->setObjectName("hints");
  hints_->setAccessibleName(Text(words.hintsName));
  hints_->setMaximumHeight(64);
  taskColumn->addWidget(hints_);
  auto* hintLine = new QHBoxLayout;
  hintText_ = new QLineEdit(tasks);
  hintText_->setObjectName("hintText");
  hintText_->setAccessibleName(Text(words.hintName));
  addHint_ = PushButton(tasks, words.addHint, "addHint");
  removeHint_ = PushButton(tasks, words.removeHint, "removeHint");
  hintLine->addWidget(new QLabel(Text(words.hintCaption), tasks));
  hintLine->addWidget(hintText_, 1);
  hintLine->addWidget(addHint_);
  taskColumn->addLayout(hintLine);
  QLabel* hintRefusal = RefusalLabel(tasks, "refusalHint");
  refusals_[TaskPart::hint] = hintRefusal;
  refusals_[TaskPart::task] = hintRefusal;
  taskColumn->addWidget(hintRefusal);
  taskColumn->addWidget(removeHint_, 0, Qt::AlignLeft);
  connect(addHint_, &QPushButton::clicked, this, &TeacherWindow::AddHint);
  connect(hintText_, &QLineEdit::returnPressed, this, &TeacherWindow::AddHint);
  connect(removeHint_, &QPushButton::clicked, this, &TeacherWindow::RemoveHint);
  column->addWidget(tasks, 1);
  scroll_->setWidget(content_);
  outer->addWidget(scroll_, 1);

  status_ = PlainLabel(this, {}, "teacherNews");
  outer->addWidget(status_);
  auto* buttons = new QGridLayout;
  QPushButton* preview = PushButton(this, words.preview, "preview");
  QPushButton* save = PushButton(this, words.save, "save");
  QPushButton* link = PushButton(this, words.copyLink, "copyLink");
  QPushButton* open = PushButton(this, words.openLesson, "openLesson");
  QPushButton* close = PushButton(this, words.close, "close");
  buttons->addWidget(preview, 0, 0);
  buttons->addWidget(save, 0, 1);
  buttons->addWidget(link, 1, 0);
  buttons->addWidget(open, 1, 1);
  buttons->addWidget(close, 2, 1);
  outer->addLayout(buttons);
  connect(preview, &QPushButton::clicked, this, &TeacherWindow::Preview);
  connect(save, &QPushButton::clicked, this, &TeacherWindow::AskAndSave);
  connect(link, &QPushButton::clicked, this, &TeacherWindow::CopyLink);
  connect(open, &QPushButton::clicked, this, &TeacherWindow::openAsked);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TeacherWindow::Create() {
  if (!MayLetDraftGo()) return;
  CloseStudentsLesson(lab_);
  Start(Lesson{});
}

void TeacherWindow::EditOpenLesson() {
  if (!MayLetDraftGo()) return;
  StartFromOpenLesson();
}

void TeacherWindow::StartFromOpenLesson() {
  const LessonSession* open = lab_.CurrentLesson();
  Lesson lesson = open ? open->Progress().Of() : Lesson{};
  CloseStudentsLesson(lab_);
  Start(std::move(lesson));
}

// The question was asked before the file was opened.
void TeacherWindow::TakeOpenedLesson() {
  if (draft_ && !previewing_ && lab_.CurrentLesson()) StartFromOpenLesson();
}

bool TeacherWindow::MayLetDraftGo() {
  if (!draft_ || previewing_ || !draft_->Changed()) return true;
  const TeacherPanel words = DescribeTeacherPanel(*draft_, lab_);
  QMessageBox box(QMessageBox::Question, Text(words.windowTitle), Text(words.unsavedQuestion),
                  QMessageBox::NoButton, this);
  box.setObjectName("unsavedLesson");
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(Text(words.unsavedDetail));
  std::map<QAbstractButton*, UnsavedAnswer> answers;
  for (const UnsavedChoice& choice : words.unsavedChoices) {
    const QMessageBox::ButtonRole role =
        choice.answer == UnsavedAnswer::save      ? QMessageBox::AcceptRole
        : choice.answer == UnsavedAnswer::discard ? QMessageBox::DestructiveRole
                                                  : QMessageBox::RejectRole;
    QPushButton* button = box.addButton(Text(choice.caption), role);
    button->setObjectName(Text(choice.name));
    answers[button] = choice.answer;
    if (choice.answer == UnsavedAnswer::save) box.setDefaultButton(button);
    if (choice.answer == UnsavedAnswer::cancel) box.setEscapeButton(button);
  }
  box.exec();
  const auto answer = answers.find(box.clickedButton());
  if (answer == answers.end() || answer->second == UnsavedAnswer::cancel) return false;
  if (answer->second == UnsavedAnswer::discard) return true;
  AskAndSave();
  return !draft_ || !draft_->Changed();
}

void TeacherWindow::Start(Lesson lesson) {
  draft_ = std::make_unique<LessonDraft>(LabLessonNames(lab_), std::move(lesson));
  draft_->AddView([this] { ShowDraft(); });
  previewing_ = false;
  title_->setText(Text(draft_->Of().title));
  {
    const QSignalBlocker quiet(text_);
    text_->setPlainText(Text(draft_->Of().text));
  }
  for (MaskEdit* field : mainWindow_.findChildren<MaskEdit*>()) {
    field->UndoLevel().SetMoreEntries(
        [this, field](QMenu& menu) { AddFieldEntries(*field, menu); });
  }
  for (auto& [part, label] : refusals_) label->hide();
  status_->clear();
  FillQuantities();
  ShowDraft();
  show();
  PlaceBesideMainWindow();
  raise();
  activateWindow();
}

// The fields lose their marks and entries; the draft goes.
void TeacherWindow::End() {
  for (MaskEdit* field : mainWindow_.findChildren<MaskEdit*>()) {
    field->UndoLevel().SetMoreEntries({});
    delete HiddenFieldMark::Of(*field);
    field->SetNote({});
  }
  draft_.reset();
  previewing_ = false;
}

void TeacherWindow::closeEvent(QCloseEvent* event) {
  if (!MayLetDraftGo()) {
    event->ignore();
    return;
  }
  End();
  QWidget::closeEvent(event);
}

void TeacherWindow::ShowDraft() {
  const TeacherPanel panel = DescribeTeacherPanel(*draft_, lab_);
  ShowHiddenRows(panel);
  ShowTasks(panel);
  ShowMarks();
}

void TeacherWindow::ShowHiddenRows(const TeacherPanel& panel) {
  while (QLayoutItem* item = hiddenRows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  hiddenEmpty_->setVisible(panel.hidden.empty());
  hiddenBox_->setVisible(!panel.hidden.empty());
  int row = 0;
  for (const TeacherHiddenRow& hidden : panel.hidden) {
    const QString field = Text(hidden.field);
    hiddenRows_->addWidget(PlainLabel(hiddenBox_, Text(hidden.words), "hiddenWords_" + field), row,
                           0);
    auto* lock = new QCheckBox(Text(panel.lockCaption), hiddenBox_);
    lock->setObjectName("lock_" + field);
    lock->setAccessibleName(Text(hidden.lockName));
    lock->setChecked(hidden.locked);
    const std::string name = hidden.field;
    connect(lock, &QCheckBox::toggled, this, [this, name](bool locked) {
      // The list is built anew after the change, so the box must not be deleted under its click.
      QMetaObject::invokeMethod(
          this,
          [this, name, locked] {
            if (draft_) draft_->Hide(name, locked);
          },
          Qt::QueuedConnection);
    });
    hiddenRows_->addWidget(lock, row, 1);
    QPushButton* show = PushButton(hiddenBox_, panel.showCaption, "");
    show->setObjectName("show_" + field);
    show->setAccessibleName(Text(hidden.showName));
    connect(show, &QPushButton::clicked, this, [this, name] {
      QMetaObject::invokeMethod(
          this,
          [this, name] {
            if (draft_) draft_->Show(name);
          },
          Qt::QueuedConnection);
    });
    hiddenRows_->addWidget(show, row, 2);
    ++row;
  }
}

void TeacherWindow::ShowTasks(const TeacherPanel& panel) {
  const int current = tasks_->currentRow();
  tasks_->setRowCount(static_cast<int>(panel.tasks.size()));
  for (std::size_t row = 0; row < panel.tasks.size(); ++row) {
    const TeacherTaskRow& task = panel.tasks[row];
    for (std::size_t cell = 0; cell < task.cells.size(); ++cell) {
      auto* item = new QTableWidgetItem(Text(task.cells[cell]));
      item->setToolTip(Text(task.cells[cell]));
      tasks_->setItem(static_cast<int>(row), static_cast<int>(cell), item);
    }
  }
  tasks_->resizeColumnsToContents();
  tasks_->horizontalHeader()->setStretchLastSection(true);
  const int rows = tasks_->rowCount();
  if (rows > 0) tasks_->setCurrentCell(std::clamp(current, 0, rows - 1), 0);
  ShowHints();
}

void TeacherWindow::ShowHints() {
  hints_->clear();
  const int task = CurrentTask();
  removeTask_->setEnabled(task > 0);
  addHint_->setEnabled(task > 0);
  hintText_->setEnabled(task > 0);
  if (!draft_ || task < 1) {
    removeHint_->setEnabled(false);
    return;
  }
  const TeacherPanel panel = DescribeTeacherPanel(*draft_, lab_);
  for (const TeacherHintRow& hint : panel.tasks[static_cast<std::size_t>(task - 1)].hints) {
    auto* item = new QListWidgetItem(Text(hint.caption + ": " + hint.text), hints_);
    item->setData(Qt::AccessibleTextRole, Text(hint.caption + ": " + hint.text));
  }
  if (hints_->count() > 0) hints_->setCurrentRow(hints_->count() - 1);
  removeHint_->setEnabled(hints_->count() > 0);
}

int TeacherWindow::CurrentTask() const {
  if (!draft_) return 0;
  const int row = tasks_->currentRow();
  return row >= 0 && row < static_cast<int>(draft_->Of().tasks.size()) ? row + 1 : 0;
}

void TeacherWindow::ShowMarks() {
  for (MaskEdit* field : mainWindow_.findChildren<MaskEdit*>()) {
    const std::string name = field->objectName().toStdString();
    const bool marked = draft_ && !previewing_ && draft_->IsHidden(name);
    HiddenFieldMark* mark = HiddenFieldMark::Of(*field);
    if (!marked) {
      delete mark;
      field->SetNote({});
      continue;
    }
    if (!mark) new HiddenFieldMark(*field);
    field->SetNote(Text(draft_->IsLocked(name) ? words_.hiddenLockMark : words_.hiddenMark));
  }
}

void TeacherWindow::FillQuantities() {
  const QString chosen = quantity_->currentData().toString();
  const QString page = quantity_->property("page").toString();
  const QSignalBlocker quiet(quantity_);
  quantity_->clear();
  for (const QuantityChoice& choice : QuantityChoices(lab_, lab_.CurrentPage())) {
    quantity_->addItem(Text(choice.caption), Text(choice.symbol));
    quantity_->setItemData(quantity_->count() - 1, Text(choice.caption), Qt::AccessibleTextRole);
    quantity_->setItemData(
        quantity_->count() - 1,
        QStringList{Text(choice.unit), Text(choice.targetName), Text(choice.toleranceName)},
        kUnitRole);
  }
  quantity_->setProperty("page", Text(lab_.CurrentPage()));
  const int again = page == Text(lab_.CurrentPage()) ? quantity_->findData(chosen) : -1;
  quantity_->setCurrentIndex(again >= 0 ? again : 0);
  ShowUnit();
}

void TeacherWindow::ShowUnit() {
  const QStringList unit = quantity_->currentData(kUnitRole).toStringList();
  const bool chosen = unit.size() == 3;
  for (const char* name : {"taskTargetUnit", "taskToleranceUnit"})
    findChild<QLabel*>(name)->setText(chosen ? unit[0] : QString());
  target_->setAccessibleName(chosen ? unit[1] : Text(words_.targetName));
  tolerance_->setAccessibleName(chosen ? unit[2] : Text(words_.toleranceName));
}

bool TeacherWindow::OffersQuantity(const std::string& symbol) const {
  return draft_ && !previewing_ && quantity_->findData(Text(symbol)) >= 0;
}

void TeacherWindow::ChooseQuantity(const std::string& symbol) {
  if (!OffersQuantity(symbol)) return;
  quantity_->setCurrentIndex(quantity_->findData(Text(symbol)));
  show();
  raise();
  activateWindow();
  target_->setFocus(Qt::OtherFocusReason);
}

void TeacherWindow::AddFieldEntries(MaskEdit& field, QMenu& menu) {
  if (!draft_ || previewing_) return;
  const std::string name = field.objectName().toStdString();
  const bool hidden = draft_->IsHidden(name);
  QAction* entry = menu.addAction(Text(hidden ? words_.showAction : words_.hideAction));
  entry->setObjectName(hidden ? "showToStudent" : "hideFromStudent");
  connect(entry, &QAction::triggered, this, [this, name, hidden] {
    if (!draft_) return;
    if (hidden) {
      draft_->Show(name);
    } else {
      draft_->Hide(name);
    }
  });
}

void TeacherWindow::AddTask(bool goal) {
  if (!draft_) return;
  const std::string page = lab_.CurrentPage();
  const std::string symbol = quantity_->currentData().toString().toStdString();
  const std::string tolerance = tolerance_->text().toStdString();
  const std::string text = taskText_->text().toStdString();
  const std::optional<DraftRefusal> refusal =
      goal ? draft_->AddGoal(page, symbol, target_->text().toStdString(), tolerance, text)
           : draft_->AddQuestion(page, symbol, tolerance, text);
  ShowRefusal(refusal);
  if (refusal) return;
  tasks_->setCurrentCell(tasks_->rowCount() - 1, 0);
  target_->clear();
  tolerance_->clear();
  taskText_->clear();
}

void TeacherWindow::ShowRefusal(const std::optional<DraftRefusal>& refusal) {
  for (auto& [part, label] : refusals_) {
    const bool here = refusal && refusal->part == part;
    label->setText(here ? Text(refusal->reason) : QString());
    label->setAccessibleName(label->text());
    // A form's row takes a wrapped label's height for one width only; it is given all its lines.
    const int width = std::max(label->width(), quantity_->width());
    label->setMinimumHeight(here ? label->heightForWidth(width) : 0);
    label->setVisible(here);
  }
  const std::pair<TaskPart, QWidget*> fields[] = {
      {TaskPart::quantity, quantity_},   {TaskPart::target, target_},
      {TaskPart::tolerance, tolerance_}, {TaskPart::text, taskText_},
      {TaskPart::hint, hintText_},       {TaskPart::task, hintText_}};
  for (const auto& [part, field] : fields) {
    if (part != TaskPart::task) field->setAccessibleDescription({});
  }
  if (!refusal) return;
  FitHeight();
  for (const auto& [part, field] : fields) {
    if (part != refusal->part) continue;
    field->setAccessibleDescription(Text(refusal->reason));
    field->setFocus(Qt::OtherFocusReason);
    AnnounceLessonNews(*refusals_[part]);
    break;
  }
}

void TeacherWindow::AddHint() {
  const int task = CurrentTask();
  if (!draft_ || task < 1) return;
  const std::optional<DraftRefusal> refusal =
      draft_->AddHint(task, hintText_->text().toStdString());
  ShowRefusal(refusal);
  if (!refusal) hintText_->clear();
}

void TeacherWindow::RemoveTask() {
  const int task = CurrentTask();
  if (draft_ && task > 0) draft_->RemoveTask(task);
}

void TeacherWindow::RemoveHint() {
  const int task = CurrentTask();
  if (draft_ && task > 0) draft_->RemoveHint(task, hints_->currentRow() + 1);
}

QString TeacherWindow::FileText() const {
  if (!draft_) return {};
  const LabSetup setup(lab_);
  return Text(LessonFileText(setup, draft_->Of()));
}

// The lesson opens as the student will see it, in «Урок», which leads back to the draft.
void TeacherWindow::Preview() {
  if (!draft_ || previewing_) return;
  previewStart_ = LabSetup(lab_).Capture();
  previewing_ = true;
  ShowMarks();
  hide();
  lab_.OpenLesson(draft_->Of());
  lessonWindow_.OfferBack(Text(words_.backToDraft), [this] { BackToDraft(); });
}

// The values the preview began with come back, whatever was stepped or typed in it.
void TeacherWindow::BackToDraft() {
  if (!draft_ || !previewing_) return;
  lessonWindow_.WithdrawBack();
  LabSetup(lab_).Apply(previewStart_);
  EndPreview();
}

void TeacherWindow::EndPreview() {
  if (!draft_ || !previewing_) return;
  previewing_ = false;
  ShowMarks();
  FillQuantities();
  show();
  PlaceBesideMainWindow();
  raise();
  activateWindow();
}

void TeacherWindow::AskAndSave() {
  if (!draft_) return;
  // Made on each call, as it points into this window's own words.
  const std::array<FileKind, 1> kinds = {{{words_.fileKind.c_str(), words_.fileSuffix.c_str()}}};
  const QString path =
      AskSaveName(this, Text(words_.saveTitle), Text(LessonFileStem(draft_->Of())), kinds);
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  const bool written = opened && file.write(FileText().toUtf8()) >= 0;
  const WriteResult result = Finish(file, opened, written);
  if (result == WriteResult::Written) draft_->MarkKept();
  if (result != WriteResult::Written)
    QMessageBox::warning(this, windowTitle(), WriteFailure(path, result));
}

void TeacherWindow::CopyLink() {
  if (!draft_) return;
  QGuiApplication::clipboard()->setText(
      Text(LessonLinkFragment(FileText().toUtf8().toStdString())));
  draft_->MarkKept();
  status_->setText(Text(words_.linkCopied));
  status_->setAccessibleName(status_->text());
  AnnounceLessonNews(*status_);
}

void TeacherWindow::PlaceBesideMainWindow() {
  FitHeight();
  move(BesideMainWindow(mainWindow_.frameGeometry(), frameGeometry().size(), Room()));
}

QRect TeacherWindow::Room() const {
  QScreen* screen = mainWindow_.screen();
  return screen ? screen->availableGeometry() : QRect(-10000, -10000, 20000, 20000);
}

// Tall enough for every row with a refusal's lines, as far as the screen allows, and raised where
// it would reach below the screen.
void TeacherWindow::FitHeight() {
  const QRect room = Room();
  const int frame = frameGeometry().height() - height();
  const int unscrolled = layout()->totalSizeHint().height() - scroll_->sizeHint().height();
  const int wanted = std::max(height(), unscrolled + content_->sizeHint().height());
  resize(width(), std::min(wanted, room.height() - frame));
  const int below = frameGeometry().bottom() - room.bottom();
  if (below > 0 && isVisible()) move(pos().x(), pos().y() - below);
}
