#pragma once

#include <QWidget>

// The mark a teacher's mode puts on a field to be hidden from the student: a dashed frame round
// the field and a crossed-out eye in its corner, over the field and transparent to the mouse, so
// the field still shows its value and takes clicks and typing.
class HiddenFieldMark : public QWidget {
  Q_OBJECT

 public:
  explicit HiddenFieldMark(QWidget& field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
