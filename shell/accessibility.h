#pragma once

class Chart;
class ChartReadout;
class PageControl;
class TabSheet;
class UpDown;

// Screen readers see the program through Qt's accessibility interfaces. The custom controls get
// their own: the page control as a page-tab list, the spinners as spin boxes, the charts with a
// name and a description of their curves, the schematic pictures as named graphics.
void InstallAccessibility();

// Tell a listening screen reader what changed; nothing is done while none listens.
void AnnouncePageChange(PageControl& pages, TabSheet* previous);
void AnnounceCurrentTabFocus(PageControl& pages);
void AnnounceChartChange(Chart& chart);
void AnnounceSpinnerMove(UpDown& spinner);
void AnnounceReadout(ChartReadout& readout);
