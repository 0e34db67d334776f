#include "platform/kit/window_placement.h"

#include <QApplication>
#include <QEvent>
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

QSize MinimumOf(const QWidget& window) {
    return QLayout::closestAcceptableSize(&window, QSize(0, 0));
}

// Gives the window the geometry, frame excluded; a top-level window moves
// by its frame's corner.
void SetPlacement(QWidget& window, const QRect& placed, const QMargins& frame) {
    window.resize(placed.size());
    window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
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

QRect PlacementOnceFramed(const QRect& available, const QRect& geometry, QSize minimum,
                          const QMargins& frame) {
    if (available.contains(geometry.marginsAdded(frame))) return geometry;
    return FirstWindowPlacement(available, geometry.size(), minimum, frame);
}

namespace {

// Watches a window from its showing until its frame is first known, then
// places it again where that frame crosses the area. Under X11 the window
// manager frames the window as it maps it, and the frame is known by the
// time the window is first exposed or moved; without a window manager no
// frame ever comes, and the placement made for no frame stands.
class PlacementWhenFramed final : public QObject {
  public:
    explicit PlacementWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        WatchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
                WatchHandle();
            }
        } else if (event->type() == QEvent::Expose || event->type() == QEvent::Move) {
            PlaceIfFramed();
        }
        return false;
    }

  private:
    void WatchHandle() {
        if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
    }

    void PlaceIfFramed() {
        const QMargins frame = FrameOf(window_);
        if (frame.isNull() || !window_.isVisible()) return;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect placed = PlacementOnceFramed(screen->availableGeometry(),
                                                     window_.geometry(), MinimumOf(window_), frame);
            if (placed != window_.geometry()) SetPlacement(window_, placed, frame);
        }
        Stop();
    }

    // Only the first frame counts: a window the user has moved stays put.
    void Stop() {
        window_.removeEventFilter(this);
        if (QWindow* handle = window_.windowHandle()) handle->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
};

}  // namespace

void PlaceOnMainScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins frame = ExpectedFrame(window);
    SetPlacement(
        window,
        FirstWindowPlacement(screen->availableGeometry(), window.size(), MinimumOf(window), frame),
        frame);
    new PlacementWhenFramed(window);
}

}  // namespace platform
