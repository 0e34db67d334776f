/*
 * Draws the stored picture centred at its own size and repaints on each change; presses go to the
 * handler if one is set.
 */
#include "platform/desktop/image_viewer.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageViewer::ImageViewer(QWidget* parent) : QWidget(parent) {}

void ImageViewer::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void ImageViewer::SetMouseDownHandler(MouseDownHandler handler) {
    mouseDown_ = std::move(handler);
}

void ImageViewer::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QRect target(QPoint(0, 0), image_.size());
    // A picture larger than the widget gets a negative corner, so it is cropped on each side.
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.drawImage(target.topLeft(), image_);
}

void ImageViewer::mousePressEvent(QMouseEvent* event) {
    if (!mouseDown_) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    // The handler's result decides whether the press is accepted or passed to the parent.
    event->setAccepted(mouseDown_(position.x(), position.y()));
}

}  // namespace platform
