/*
 * Lists the application's circuit pages as rows of sheet name, tab caption and creation function,
 * so a caller can build the pages without knowing their classes.
 */
#include "page_table.h"

#include "am_modulator_page.h"
#include "antilog_amp_page.h"
#include "balanced_modulator_page.h"
#include "comparator_page.h"
#include "conductance_page.h"
#include "current_source_page.h"
#include "extremum_page.h"
#include "log_amp_page.h"
#include "summator_page.h"
#include "voltage_converter_page.h"

namespace {

// Gives each page class a plain function of one common signature, which a constexpr table can
// point to. Page must derive from CircuitPage and be constructible from the context.
template <class Page>
std::unique_ptr<CircuitPage> Create(PageContext& context) {
  return std::make_unique<Page>(context);
}

// The row order is the tab order, and each sheet name must match the one in the page's own
// description.
constexpr PageEntry kPages[] = {
    {"TabSheet4", " Генератор стабильного тока", &Create<CurrentSourcePage>},
    {"TabSheet5", "Логарифматор", &Create<LogAmpPage>},
    {"TabSheet6", "Антилогарифматор", &Create<AntilogAmpPage>},
    {"TabSheet7", "Преобразователь напряжения", &Create<VoltageConverterPage>},
    {"TabSheet9", "Преобразователь проводимости", &Create<ConductancePage>},
    {"TabSheet2", "Инвертирующий сумматор", &Create<SummatorPage>},
    {"TabSheet3", "Компаратор", &Create<ComparatorPage>},
    {"TabSheet8", "Экстрематор", &Create<ExtremumPage>},
    {"TabSheet10", "Амплитудный модулятор", &Create<AmModulatorPage>},
    {"TabSheet11", "Балансный модулятор", &Create<BalancedModulatorPage>},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const PageEntry> CircuitPages() {
  return kPages;
}
