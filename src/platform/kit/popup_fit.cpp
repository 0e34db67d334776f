#include "platform/kit/popup_fit.h"

#include <QComboBox>
#include <algorithm>

namespace platform {

namespace {

// Below this the text would be too small to read; the row is cut instead.
constexpr int kSmallestPixelSize = 8;
constexpr double kSmallestPointSize = 6.0;

bool ShowsEveryRowWhole(const QList<QComboBox*>& popups) {
    // A size hint is the width the style needs to show the widest row.
    return std::all_of(popups.begin(), popups.end(), [](const QComboBox* popup) {
        return popup->sizeHint().width() <= popup->width();
    });
}

// One step smaller, or nothing when the font is as small as it may get.
bool ShrinkOneStep(QFont& font) {
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= kSmallestPixelSize) return false;
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() <= kSmallestPointSize) return false;
    font.setPointSizeF(font.pointSizeF() - 0.5);
    return true;
}

}  // namespace

void ShrinkFontToFitRows(const QList<QComboBox*>& popups) {
    if (popups.isEmpty()) return;
    QFont font = popups.first()->font();
    while (!ShowsEveryRowWhole(popups) && ShrinkOneStep(font)) {
        for (QComboBox* popup : popups) popup->setFont(font);
    }
}

}  // namespace platform
