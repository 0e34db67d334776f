#include "platform/window_placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

// The start of a span moved just far enough to lie in the area's span; a
// span longer than the area starts where the area does.
int KeptInside(int start, int length, int areaStart, int areaLength) {
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}

QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The frame the platform puts around a new window of these flags, asked of a
// hidden stand-in so that the window itself is positioned before it exists,
// frame included. Under X11 the window manager frames a window only once it
// is shown, so a frame already seen around another of the program's windows
// counts first.
QMargins ExpectedFrame(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible()) continue;
        const QMargins seen = FrameOf(*other);
        if (!seen.isNull()) return seen;
    }
    QWindow standIn;
    standIn.setFlags(window.windowFlags());
    standIn.create();
    return standIn.frameMargins();
}

}  // namespace

QRect FirstWindowPlacement(const QRect& available, QSize size, QSize minimum,
                           const QMargins& frame) {
    const QSize fitted = size.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
    QRect centred(QPoint(0, 0), fitted);
    centred.moveCenter(available.center());
    const QSize framed = fitted.grownBy(frame);
    const QPoint corner(
        KeptInside(centred.left(), framed.width(), available.left(), available.width()),
        KeptInside(centred.top(), framed.height(), available.top(), available.height()));
    return QRect(corner + QPoint(frame.left(), frame.top()), fitted);
}

void PlaceOnMainScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins frame = ExpectedFrame(window);
    const QSize minimum = QLayout::closestAcceptableSize(&window, QSize(0, 0));
    const QRect placed =
        FirstWindowPlacement(screen->availableGeometry(), window.size(), minimum, frame);
    window.resize(placed.size());
    window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace platform
