#include "formulas_entries.h"

#include <QShortcut>

#include "chart_menu.h"
#include "formulas_window.h"

void OfferFormulas(QWidget& window, FormulasWindow& formulas) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F2), &window);
  QObject::connect(key, &QShortcut::activated, &formulas, &FormulasWindow::Toggle);
  for (ChartMenu* menu : window.findChildren<ChartMenu*>()) {
    QObject::connect(menu, &ChartMenu::formulasRequested, &formulas, &FormulasWindow::Open);
  }
}
