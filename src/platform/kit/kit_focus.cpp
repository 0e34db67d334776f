/*
 * Turns the kit's focus flags into Qt focus policies and draws the focus ring in a colour picked
 * to stand out against the face.
 */
#include "platform/kit/kit_focus.h"

#include <QPainter>
#include <QPen>

#include "platform/kit/text_contrast.h"

namespace platform {

Qt::FocusPolicy KitFocusPolicy(bool acceptFocus, bool tabStop) {
    // StrongFocus covers both click and Tab.
    if (acceptFocus) return tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    return tabStop ? Qt::TabFocus : Qt::NoFocus;
}

void DrawFocusMark(QPainter& painter, const QRectF& outline, qreal radius, const QPalette& palette,
                   const QColor& face) {
    const QColor mark =
        StandingOutColor(palette.color(QPalette::Highlight), face, kNonTextContrast);
    painter.save();
    painter.setPen(QPen(mark, 2.0));
    painter.setBrush(Qt::NoBrush);
    // A 1.5 inset keeps the 2-pixel stroke inside the outline; the radius shrinks by as much, but
    // not below zero.
    const qreal inset = 1.5;
    const qreal innerRadius = qMax<qreal>(radius - inset, 0.0);
    painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), innerRadius,
                            innerRadius);
    painter.restore();
}

}  // namespace platform
