/*
 * A widget drawn by its owner's handler: each paint wraps a QPainter in PainterGraphics with
 * batches kept on the canvas, then flushes them.
 */
#include "platform/desktop_canvas.h"

#include <QPainter>

#include "platform/painter_graphics.h"

namespace platform {

DesktopCanvas::DesktopCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DesktopCanvas::SetPaintHandler(PaintHandler handler) {
    paint_ = std::move(handler);
}

void DesktopCanvas::Refresh(bool immediately) {
    if (immediately) {
        repaint();
    } else {
        update();
    }
}

void DesktopCanvas::paintEvent(QPaintEvent*) {
    if (!paint_) return;
    QPainter painter(this);
    PainterGraphics g(painter, lines_, ovals_);
    paint_(g);
    // Flushing draws the queued lines and ovals before the painter ends.
    g.Flush();
}

}  // namespace platform
