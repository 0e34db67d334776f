/*
 * Passes each press to the handler set last, whose answer marks the event accepted or not; with no
 * handler the press takes QLabel's usual path.
 */
#include "platform/kit/clickable_label.h"

#include <QMouseEvent>

namespace platform {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::SetMouseDownHandler(MouseDownHandler handler) {
    mouseDown_ = std::move(handler);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (!mouseDown_) {
        QLabel::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    event->setAccepted(mouseDown_(position.x(), position.y()));
}

}  // namespace platform
