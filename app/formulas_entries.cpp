#include "formulas_entries.h"

#include <QAction>
#include <QShortcut>

#include "chart_menu.h"
#include "formulas_window.h"
#include "page_control.h"
#include "page_menu_entries.h"

namespace {

// The page menu's words for the «Формулы» window, which the desktop's page offers alone.
std::string_view FormulasCaption() {
  for (const PageMenuRow& row : PageMenuTable())
    if (row.name == "formulas") return row.caption;
  return {};
}

}  // namespace

void OfferFormulas(QWidget& window, FormulasWindow& formulas) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F2), &window);
  QObject::connect(key, &QShortcut::activated, &formulas, &FormulasWindow::Toggle);
  for (ChartMenu* menu : window.findChildren<ChartMenu*>()) {
    QObject::connect(menu, &ChartMenu::formulasRequested, &formulas, &FormulasWindow::Open);
  }
  // A right click on a page where no field or chart has a menu of its own.
  for (TabSheet* page : window.findChildren<TabSheet*>()) {
    const std::string_view caption = FormulasCaption();
    auto* entry = new QAction(QString::fromUtf8(caption.data(), qsizetype(caption.size())), page);
    entry->setObjectName("formulas");
    QObject::connect(entry, &QAction::triggered, &formulas, &FormulasWindow::Open);
    page->addAction(entry);
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
}
