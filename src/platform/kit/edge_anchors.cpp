/*
 * Snapshots each locked control's geometry and its parent's size at lock time, and on Apply
 * recomputes both axes separately from those snapshots, so a placement never depends on earlier
 * resizes. Controls destroyed since locking are skipped through their QPointer.
 */
#include "platform/kit/edge_anchors.h"

#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

struct Span {
    int start;
    int length;
};

// One axis of a control: its span in the laid-out window and its place in a
// window whose extent changed.
Span PlaceSpan(Span layout, bool lockNear, bool lockFar, int layoutExtent, int extent) {
    // Gap from the span's end to the far edge: start 10 and length 80 in an extent of 200 give
    // 110.
    const int farDistance = layoutExtent - layout.start - layout.length;
    if (lockNear && lockFar) {
        // Stretching keeps both gaps: that example in an extent of 300 gets length 300 - 10 - 110
        // = 180, held at 0 once the window is smaller than both gaps.
        return {layout.start, std::max(0, extent - layout.start - farDistance)};
    }
    if (lockFar) return {extent - farDistance - layout.length, layout.length};
    return layout;
}

}  // namespace

void EdgeAnchors::Lock(QWidget& control, Edges edges) {
    const QWidget* window = control.parentWidget();
    // A control without a parent has no window to measure, so it is not recorded.
    if (!window) return;
    anchors_.push_back({&control, edges, control.geometry(), window->size()});
}

void EdgeAnchors::Apply(QSize windowSize) const {
    for (const Anchor& anchor : anchors_) {
        if (!anchor.control) continue;
        const QRect& layout = anchor.layout;
        const Span x = PlaceSpan({layout.x(), layout.width()}, anchor.edges.testFlag(Left),
                                 anchor.edges.testFlag(Right), anchor.layoutWindow.width(),
                                 windowSize.width());
        const Span y = PlaceSpan({layout.y(), layout.height()}, anchor.edges.testFlag(Top),
                                 anchor.edges.testFlag(Bottom), anchor.layoutWindow.height(),
                                 windowSize.height());
        anchor.control->setGeometry(x.start, y.start, x.length, y.length);
    }
}

}  // namespace platform
