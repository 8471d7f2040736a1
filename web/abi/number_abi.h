#pragma once

// The program's number rules for the page's script. Returned text is UTF-8 and stays valid until
// the next call into this interface.
extern "C" {

const char* opamp_real_to_text(double value);
// The value of a field's text and the rule's error code (0 when valid).
double opamp_parse_real(const char* text, int* code);
}
