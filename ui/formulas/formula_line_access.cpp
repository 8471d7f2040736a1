#include "formula_line_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "formula_line_view.h"

namespace {

class QuantityAccessible : public QAccessibleInterface {
 public:
  QuantityAccessible(FormulaLineView* line, int index) : line_(line), index_(index) {}

  bool isValid() const override {
    return line_ && index_ < static_cast<int>(line_->Quantities().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return line_ ? line_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(line_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !isValid()) return {};
    return QString::fromStdString(line_->Quantities()[static_cast<std::size_t>(index_)].name);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = line_->QuantityRect(index_);
    return QRect(line_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = isValid() && line_->hasFocus() && line_->FocusedQuantity() == index_;
    state.invisible = !isValid() || !line_->isVisible();
    return state;
  }

 private:
  QPointer<FormulaLineView> line_;
  int index_;
};

class LineAccessible : public QAccessibleWidget {
 public:
  explicit LineAccessible(FormulaLineView* line) : QAccessibleWidget(line, QAccessible::Client) {}
  ~LineAccessible() override {
    for (QAccessible::Id id : quantities_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && Line()->accessibleName().isEmpty()) return Line()->PlainText();
    if (kind == QAccessible::Description && childCount() > 0) {
      const std::string_view hint = PanelWords().quantityHint;
      return QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()));
    }
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return static_cast<int>(Line()->Quantities().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(quantities_.size()) <= index) {
      quantities_.push_back(QAccessible::registerAccessibleInterface(
          new QuantityAccessible(Line(), static_cast<int>(quantities_.size()))));
    }
    return QAccessible::accessibleInterface(quantities_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i)->rect().contains(x, y)) return this->child(i);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int focused = Line()->FocusedQuantity();
    if (Line()->hasFocus() && focused >= 0) return child(focused);
    return QAccessibleWidget::focusChild();
  }

 private:
  FormulaLineView* Line() const { return static_cast<FormulaLineView*>(widget()); }

  mutable std::vector<QAccessible::Id> quantities_;
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
  if (auto* line = qobject_cast<FormulaLineView*>(object)) return new LineAccessible(line);
  return nullptr;
}

}  // namespace

void InstallFormulaLineAccess() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  (void)installed;
}
