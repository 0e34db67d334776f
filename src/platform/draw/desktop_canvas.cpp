/*
 * A widget its owner draws through a handler, with device-pixel snapping and batches kept across
 * paints; OneRepaint guards nest by count, and immediate refreshes asked for under them become one
 * repaint.
 */
#include "platform/draw/desktop_canvas.h"

#include <QPainter>
#include <utility>

#include "platform/draw/painter_graphics.h"

namespace platform {

DesktopCanvas::DesktopCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DesktopCanvas::SetPaintHandler(PaintHandler handler) {
    paint_ = std::move(handler);
}

void DesktopCanvas::Refresh(bool immediately) {
    if (immediately && repaintHolds_ > 0) {
        repaintWaiting_ = true;
    } else if (immediately) {
        repaint();
    } else {
        update();
    }
}

DesktopCanvas::OneRepaint::OneRepaint(DesktopCanvas& canvas) : canvas_(canvas) {
    ++canvas_.repaintHolds_;
}

DesktopCanvas::OneRepaint::~OneRepaint() {
    // Only the outermost guard repaints, and only if a repaint was asked for; the exchange clears
    // the flag so a later guard starts fresh.
    if (--canvas_.repaintHolds_ > 0 || !std::exchange(canvas_.repaintWaiting_, false)) return;
    canvas_.repaint();
}

void DesktopCanvas::paintEvent(QPaintEvent*) {
    if (!paint_) return;
    QPainter painter(this);
    PainterGraphics g(painter, lines_, ovals_, PixelSnap::WholeDevicePixels);
    paint_(g);
    g.Flush();
}

}  // namespace platform
