#pragma once

#include <QColor>
#include <QPalette>
#include <QRectF>
#include <Qt>

class QPainter;

namespace platform {

// How a kit control takes the keyboard focus: a control that does not accept
// focus on a click can still be a tab stop.
Qt::FocusPolicy KitFocusPolicy(bool acceptFocus, bool tabStop);

// The focus mark of a kit control that holds the focus, just inside the given
// outline, over a face of the given colour. The kit's faces keep their own
// colours whatever the desktop's scheme, so the system's focus colour may all
// but vanish on them: where it doesn't stand out from the face, the mark is
// black or white instead.
void DrawFocusMark(QPainter& painter, const QRectF& outline, qreal radius, const QPalette& palette,
                   const QColor& face);

}  // namespace platform
