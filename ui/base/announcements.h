#pragma once

#include <functional>

class QWidget;

// Tell a listening screen reader what changed; nothing is done while none listens. The controls
// call these with what they know of themselves, so they need not know the accessibility layer.
// Tabs are counted from 0; -1 stands for none.
void AnnouncePageChange(QWidget& pages, int previousTab, const std::function<int()>& currentTab);
void AnnounceCurrentTabFocus(QWidget& pages, const std::function<int()>& currentTab);
void AnnounceChartChange(QWidget& chart);
void AnnounceSpinnerMove(QWidget& spinner);
void AnnounceReadout(QWidget& readout);
// A label whose text just changed with news the student should hear now (a goal met).
void AnnounceLessonNews(QWidget& label);
// A formula panel whose description, the results a run changed, is to be heard again.
void AnnounceFormulaResults(QWidget& panel);
// The focused formula line's text, which a run has changed.
void AnnounceFormulaLineText(QWidget& line);
// The focus moved within a widget to its accessible child `child`, or back to it (-1).
void AnnounceFocusWithin(QWidget& widget, int child);
