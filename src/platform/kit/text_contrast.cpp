/*
 * Converts colours to sRGB relative luminance and compares two of them by contrast ratio; when a
 * colour does not stand out enough from its background, it falls back to black or white.
 */
#include "platform/kit/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// One sRGB channel, 0 to 1, as linear light.
double LinearChannel(double channel) {
    // Dark channel values are linear below the sRGB cut-off, and brighter ones follow the 2.4
    // power curve.
    if (channel <= 0.04045) return channel / 12.92;
    return std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Adding 0.05 to both keeps the ratio finite for black: white on black gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool ReadsOn(const QColor& text, const QColor& background) {
    return ContrastRatio(text, background) >= kReadableContrast;
}

QColor StandingOutColor(const QColor& color, const QColor& background, double least) {
    if (ContrastRatio(color, background) >= least) return color;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie black wins; on a white background black scores 21 against white's 1.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableTextColor(const QColor& text, const QColor& background) {
    return StandingOutColor(text, background, kReadableContrast);
}

}  // namespace platform
