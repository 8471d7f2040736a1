#pragma once

#include <QWidget>

// The mark a teacher's mode puts on a field to be hidden from the student: a dashed frame round
// the field and a crossed-out eye above its right end, outside the text, so a narrow field still
// shows its whole value. It stands over the field on the page, transparent to the mouse, and
// follows the field's place and size.
class HiddenFieldMark : public QWidget {
  Q_OBJECT

 public:
  explicit HiddenFieldMark(QWidget& field);

  // The field's mark, or null.
  static HiddenFieldMark* Of(const QWidget& field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();

  QWidget& field_;
};
