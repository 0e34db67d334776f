#pragma once

#include <QPalette>
#include <QRectF>
#include <Qt>

class QPainter;

namespace platform {

// How a kit control takes the keyboard focus: a control that does not accept
// focus on a click can still be a tab stop.
Qt::FocusPolicy KitFocusPolicy(bool acceptFocus, bool tabStop);

// The focus mark of a kit control that holds the focus, in the system's
// focus colour, just inside the given outline.
void DrawFocusMark(QPainter& painter, const QRectF& outline, qreal radius, const QPalette& palette);

}  // namespace platform
