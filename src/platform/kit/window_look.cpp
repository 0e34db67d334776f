/*
 * Palette helpers; SetBackgroundColor's colour is painted only because auto-fill is turned on.
 */
#include "platform/kit/window_look.h"

#include <QWidget>

namespace platform {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    // Change a copy and set it back, so that the widget's other roles stay as they are.
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

void SetBackgroundColor(QWidget& widget, const QColor& color) {
    SetPaletteColor(widget, QPalette::Window, color);
    widget.setAutoFillBackground(true);
}

}  // namespace platform
