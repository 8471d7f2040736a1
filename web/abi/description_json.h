#pragma once

#include <vector>

#include "description_types.h"
#include "json_text.h"
#include "lab.h"

// The lab's window, pages and waveform windows as the page's script builds them.
void WriteLabDescription(JsonText& json, Lab& lab);

// The objects of that description with their members, as the tables that write it hold them.
std::vector<JsonInterface> LabDescriptionInterfaces();
