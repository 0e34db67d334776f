#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform {

// The pale yellow of the main window and of both dialogs.
inline const QColor kPaleYellowBackground(255, 255, 208);

// Sets one colour of the widget's palette.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// Fills the widget's background with a colour of its own.
void SetBackgroundColor(QWidget& widget, const QColor& color);

}  // namespace platform
