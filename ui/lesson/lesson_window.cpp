#include "lesson_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "announcements.h"
#include "beside_main_window.h"
#include "controls.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Whatever the teacher wrote is shown as it stands: a "<b>" stays two angle brackets and a letter.
QLabel* PlainLabel(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::TabFocus);
  label->setAccessibleName(text);
  return label;
}

// Met and right in green, wrong in red, open in the text's own colour; bold, as a state is read
// first.
void ShowState(QLabel& label, const std::string& state) {
  QFont font = label.font();
  font.setBold(true);
  label.setFont(font);
  QPalette palette = label.palette();
  QColor colour = QApplication::palette().color(QPalette::WindowText);
  if (state == "met" || state == "right") colour = QColor(0x00, 0x64, 0x00);
  if (state == "wrong") colour = QColor(0xA0, 0x00, 0x00);
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QString TaskName(const char* what, int task) {
  return QString("%1%2").arg(what).arg(task);
}

QString HintName(const char* what, int task, int hint) {
  return QString("%1%2_%3").arg(what).arg(task).arg(hint);
}

}  // namespace

LessonWindow::LessonWindow(Lab& lab, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window), lab_(lab), mainWindow_(mainWindow) {
  setObjectName("LessonWindow");
  setWindowTitle(QString::fromUtf8("Урок"));
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  content_ = new QWidget(scroll);
  rows_ = new QVBoxLayout(content_);
  rows_->setAlignment(Qt::AlignTop);
  scroll->setWidget(content_);
  result_ = new QPushButton(this);
  result_->setObjectName("lessonResult");
  connect(result_, &QPushButton::clicked, this, &LessonWindow::resultAsked);
  outer->addWidget(result_);
  back_ = new QPushButton(this);
  back_->setObjectName("backToDraft");
  back_->hide();
  connect(back_, &QPushButton::clicked, this, [this] {
    // Going back withdraws the button, and with it this function.
    const std::function<void()> back = backToDraft_;
    if (back) back();
  });
  outer->addWidget(back_);
  news_ = new QLabel(this);
  news_->setObjectName("lessonNews");
  news_->setTextFormat(Qt::PlainText);
  news_->setWordWrap(true);
  outer->addWidget(news_);
  resize(380, mainWindow.height());
  lab_.AddLessonView([this] { LessonOpenedOrClosed(); });
}

void LessonWindow::LessonOpenedOrClosed() {
  ShowLocks();
  news_->clear();
  news_->setAccessibleName(QString());
  LessonSession* lesson = lab_.CurrentLesson();
  if (!lesson) {
    WithdrawBack();
    hide();
    return;
  }
  lesson->AddView([this] { Refresh(); });
  Build();
  show();
  PlaceBesideMainWindow();
}

void LessonWindow::ShowLocks() {
  for (UpDown* spinner : mainWindow_.findChildren<UpDown*>())
    spinner->setEnabled(!spinner->Model().Locked());
}

void LessonWindow::Build() {
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const LessonPanel panel = DescribeLessonPanel(lab_.CurrentLesson()->Progress());
  setWindowTitle(Text(panel.windowTitle));
  result_->setText(Text(panel.resultCaption));
  result_->setAccessibleName(Text(panel.resultTitle));
  QLabel* title = PlainLabel(content_, Text(panel.title), "lessonTitle");
  QFont bold = title->font();
  bold.setBold(true);
  if (bold.pixelSize() > 0) bold.setPixelSize(bold.pixelSize() * 6 / 5);
  title->setFont(bold);
  rows_->addWidget(title);
  if (!panel.text.empty()) rows_->addWidget(PlainLabel(content_, Text(panel.text), "lessonText"));
  for (const LessonPanelTask& task : panel.tasks) {
    auto* box = new QWidget(content_);
    box->setObjectName(TaskName("task", task.number));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    QLabel* heading = PlainLabel(box, Text(task.line), TaskName("taskText", task.number));
    column->addWidget(heading);
    QLabel* state = PlainLabel(box, Text(task.stateText), TaskName("taskState", task.number));
    ShowState(*state, task.state);
    column->addWidget(state);
    if (task.question) {
      auto* line = new QHBoxLayout;
      auto* answer = new QLineEdit(box);
      answer->setObjectName(TaskName("answer", task.number));
      answer->setAccessibleName(Text(task.answerName));
      answer->setAccessibleDescription(Text(task.text));
      auto* check = new QPushButton(Text(panel.checkCaption), box);
      check->setObjectName(TaskName("check", task.number));
      check->setAccessibleName(Text(task.checkName));
      const int number = task.number;
      connect(answer, &QLineEdit::returnPressed, this, [this, number] { EnterAnswer(number); });
      connect(check, &QPushButton::clicked, this, [this, number] { EnterAnswer(number); });
      line->addWidget(answer);
      if (!task.unit.empty()) {
        // Beside the field as on paper; the field's accessible name already carries it.
        auto* unit = new QLabel(Text(task.unit), box);
        unit->setObjectName(TaskName("answerUnit", task.number));
        unit->setTextFormat(Qt::PlainText);
        line->addWidget(unit);
      }
      line->addWidget(check);
      column->addLayout(line);
    }
    for (std::size_t index = 0; index < task.hints.size(); ++index) {
      const int hint = static_cast<int>(index) + 1;
      auto* open = new QPushButton(Text(task.hints[index].caption), box);
      open->setObjectName(HintName("hint", task.number, hint));
      open->setAccessibleName(Text(task.hints[index].accessibleName));
      QLabel* text =
          PlainLabel(box, Text(task.hints[index].text), HintName("hintText", task.number, hint));
      text->setVisible(task.hints[index].opened);
      const int number = task.number;
      connect(open, &QPushButton::clicked, this, [this, number, hint] {
        if (LessonSession* lesson = lab_.CurrentLesson()) lesson->OpenHint(number, hint);
      });
      column->addWidget(open, 0, Qt::AlignLeft);
      column->addWidget(text);
    }
    rows_->addWidget(box);
  }
}

void LessonWindow::Refresh() {
  LessonSession* lesson = lab_.CurrentLesson();
  if (!lesson) return;
  const LessonPanel panel = DescribeLessonPanel(lesson->Progress());
  for (const LessonPanelTask& task : panel.tasks) {
    if (auto* state = content_->findChild<QLabel*>(TaskName("taskState", task.number))) {
      state->setText(Text(task.stateText));
      state->setAccessibleName(Text(task.stateText));
      ShowState(*state, task.state);
    }
    for (std::size_t index = 0; index < task.hints.size(); ++index) {
      const int hint = static_cast<int>(index) + 1;
      if (auto* text = content_->findChild<QLabel*>(HintName("hintText", task.number, hint)))
        text->setVisible(task.hints[index].opened);
    }
  }
  for (const int met : lesson->JustMet()) {
    const QString news = Text(GoalMetAnnouncement(lesson->Progress(), met));
    news_->setText(news);
    news_->setAccessibleName(news);
    AnnounceLessonNews(*news_);
  }
}

QLineEdit* LessonWindow::AnswerField(int task) const {
  return content_->findChild<QLineEdit*>(TaskName("answer", task));
}

bool LessonWindow::EnterAnswer(int task) {
  LessonSession* lesson = lab_.CurrentLesson();
  QLineEdit* field = AnswerField(task);
  if (!lesson || !field) return false;
  const std::optional<std::string> refused = lesson->AnswerTyped(task, field->text().toStdString());
  if (refused && !refused->empty()) {
    const QString refusal = Text(*refused);
    news_->setText(refusal);
    news_->setAccessibleName(refusal);
    AnnounceLessonNews(*news_);
  }
  return !refused;
}

// Beside the main window, which keeps its own place: to its left where the screen has room, as
// «Формулы» takes its right, else to its right.
void LessonWindow::PlaceBesideMainWindow() {
  QScreen* screen = mainWindow_.screen();
  const QRect room = screen ? screen->availableGeometry() : QRect(-10000, -10000, 20000, 20000);
  move(BesideMainWindow(mainWindow_.frameGeometry(), frameGeometry().size(), room));
}

void LessonWindow::OfferBack(const QString& caption, std::function<void()> back) {
  backToDraft_ = std::move(back);
  back_->setText(caption);
  back_->show();
}

void LessonWindow::WithdrawBack() {
  backToDraft_ = nullptr;
  back_->hide();
}
