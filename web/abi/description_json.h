#pragma once

#include "json_text.h"
#include "lab.h"

// The lab's window, pages and waveform windows as the page's script builds them.
void WriteLabDescription(JsonText& json, Lab& lab);
