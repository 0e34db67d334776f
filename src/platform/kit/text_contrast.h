#pragma once

#include <QColor>

namespace platform {

// Ordinary text reads when it stands out this much from what lies behind it.
inline constexpr double kReadableContrast = 4.5;
// A mark that is no text, a focus mark for one, shows when it stands out this much.
inline constexpr double kNonTextContrast = 3.0;

// The relative luminance of an sRGB colour, from 0 for black to 1 for white.
double RelativeLuminance(const QColor& color);

// How far two colours stand apart, from 1 (alike) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

bool ReadsOn(const QColor& text, const QColor& background);

// The colour where it stands out from the background at least this much;
// otherwise black or white, whichever stands out more from it.
QColor StandingOutColor(const QColor& color, const QColor& background, double least);

// The text colour where it reads on the background; otherwise black or white,
// whichever stands out more from it.
QColor ReadableTextColor(const QColor& text, const QColor& background);

}  // namespace platform
