#pragma once

class QColor;
class QWidget;

namespace platform {

// Gives a top-level window's own X11 window a background of the colour, now
// and whenever the window is made anew; elsewhere than on X11, nothing.
//
// At a fractional scale a window manager that keeps to the size steps Qt
// asks for rounds the window to a whole step of device pixels, which Qt maps
// back to the nearest whole unit: where that rounds down, Qt paints one
// column or row of device pixels short, and the window's last one would stay
// black. The X server fills it with this colour instead.
void SetWindowSystemBackground(QWidget& window, const QColor& color);

}  // namespace platform
