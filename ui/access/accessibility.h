#pragma once

// Screen readers see the program through Qt's accessibility interfaces. The custom controls get
// their own: the page control as a page-tab list, the spinners as spin boxes, the charts with a
// name and a description of their curves, the schematic pictures as named graphics.
void InstallAccessibility();
