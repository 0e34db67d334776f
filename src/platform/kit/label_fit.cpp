#include "platform/kit/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace platform {

namespace {

// Bold glyphs can reach a pixel past their advance.
constexpr int kSpare = 2;

}  // namespace

void WidenLeftToFit(QLabel& label, int leftmost) {
    const QRect geometry = label.geometry();
    const int needed = QFontMetrics(label.font()).horizontalAdvance(label.text()) + kSpare;
    if (needed <= geometry.width()) return;
    const int right = geometry.x() + geometry.width();
    // Never narrower than it was, whatever `leftmost` says.
    const int left = std::max(std::min(leftmost, geometry.x()), right - needed);
    label.setGeometry(left, geometry.y(), right - left, geometry.height());
}

}  // namespace platform
