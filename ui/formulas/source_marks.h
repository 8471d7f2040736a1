#pragma once

#include <QPointer>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "control_set.h"

// The frames that mark on a window the fields and charts a formula's quantities come from, while
// the reader points at or focuses the quantity. A series is marked by the chart that draws it.
class SourceMarks {
 public:
  SourceMarks(QWidget& window, const ControlSet& controls) : window_(window), controls_(controls) {}
  ~SourceMarks();

  void Show(const std::set<std::string>& sources);
  // The widgets framed now, for the tests.
  std::vector<QWidget*> Marked() const;

 private:
  QWidget* TargetOf(const std::string& source) const;

  QWidget& window_;
  const ControlSet& controls_;
  std::vector<QPointer<QWidget>> frames_;
};

// The name of the frame's widget, which stands beside the marked one under the same parent.
inline constexpr const char* kSourceMarkName = "sourceMark";
