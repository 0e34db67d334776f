#pragma once

#include <QString>

namespace platform {

// The number at the start of a text, read the way users type numbers: blanks
// first are skipped, then an optional sign, digits with an optional decimal
// point and an optional exponent. Reading stops at the first character that
// does not fit; a text without such a number reads as 0. "12.7" is 12.7,
// "007" is 7, "40 cells" is 40, "" and "abc" are 0.
double Val(const QString& text);

}  // namespace platform
