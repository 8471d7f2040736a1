#include "main_window.h"
#include "Unit2.h"
#include "pages/am_modulator_page.h"
#include "modulator_scales.h"
#include "parse_real.h"

// Refills Form2 with the page's waveform for the fields of this moment and brings it up. A cut-off
// field the page's routine would refuse opens nothing; later changes on the page leave the window
// as it is until the next double-click.
void AmModulatorPage::amod2(Arrow) {
  const ParsedReal Uoff = ParseReal(MaskEdit33->Text().toStdString());
  if (Uoff.code != 0 || !(Uoff.value > 0)) return;
  if (!CalcAmModulator(1)) return;
  TForm2& window = *form_.WaveformWindow2();
  window.ShowOverWorkArea();
  form_.RunGuardedHandler([&window, values = LeftValues()] {
    window.Series1->Clear();
    AddAmModulatorWaveform(values, AmScale, *window.Series1);
  });
}
