#pragma once
// Reading database cells: integer cells are read by their leading decimal number, as atoi does.
#include <string>

// The leading decimal integer of a text (after blanks, with a sign); 0 when there is none.
// Values beyond the int range saturate.
int LeadingInt(const std::string& text);
// The leading decimal number of a text, as atof reads it; 0 when there is none.
double LeadingDouble(const std::string& text);
