#include "main_window.h"
#include "Unit3.h"
#include "pages/balanced_modulator_page.h"
#include "modulator_scales.h"
#include "parse_real.h"

// Refills Form3 with the page's waveform for the fields of this moment and brings it up. A cut-off
// field the page's routine would refuse opens nothing; later changes on the page leave the window
// as it is until the next double-click.
void BalancedModulatorPage::bmod2(Arrow) {
  const ParsedReal Uoff = ParseReal(MaskEdit37->Text().toStdString());
  if (Uoff.code != 0 || !(Uoff.value > 0)) return;
  if (!CalcBalancedModulator(1)) return;
  TForm3& window = *form_.WaveformWindow3();
  window.ShowOverWorkArea();
  form_.RunGuardedHandler([&window, values = LeftValues()] {
    window.Series1->Clear();
    AddBalancedModulatorWaveform(values, BmScale, *window.Series1);
  });
}
