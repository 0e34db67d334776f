#include "platform/kit/window_system_background.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

// After Qt's headers: Xlib defines names that Qt's use too.
#include <X11/Xlib.h>

namespace platform {

namespace {

// The X server's pixel for the colour in the window's colour map.
bool PixelOf(Display* display, ::Window window, const QColor& color, unsigned long& pixel) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XColor wanted{};
    wanted.red = static_cast<unsigned short>(color.red() * 257);
    wanted.green = static_cast<unsigned short>(color.green() * 257);
    wanted.blue = static_cast<unsigned short>(color.blue() * 257);
    wanted.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(display, attributes.colormap, &wanted)) return false;
    pixel = wanted.pixel;
    return true;
}

void Apply(const QWidget& window, const QColor& color) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const ::Window id = static_cast<::Window>(window.internalWinId());
    if (!x11 || !x11->display() || id == 0) return;
    unsigned long pixel = 0;
    if (!PixelOf(x11->display(), id, color, pixel)) return;
    XSetWindowBackground(x11->display(), id, pixel);
    XFlush(x11->display());
}

// Sets the background again whenever Qt makes the window's X11 window anew.
class KeptBackground final : public QObject {
  public:
    KeptBackground(QWidget& window, const QColor& color)
        : QObject(&window), window_(window), color_(color) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WinIdChange) Apply(window_, color_);
        return false;
    }

  private:
    QWidget& window_;
    QColor color_;
};

}  // namespace

void SetWindowSystemBackground(QWidget& window, const QColor& color) {
    new KeptBackground(window, color);
    Apply(window, color);
}

}  // namespace platform
