#pragma once

#include <QWidget>

#include "control_set.h"
#include "controls.h"
#include "page_description.h"

class Chart;

// Creates the widgets of a page's description on `sheet`, each named as its control and showing
// the model's control of that name, at its position, in tab order. Every chart gets its readout
// and its menu.
void BuildPage(const PageDescription& description, QWidget* sheet, const ControlSet& model);

// The hover readout, its keyboard steering and the context menu every chart of the program
// carries.
void AttachChartParts(Chart* chart);
