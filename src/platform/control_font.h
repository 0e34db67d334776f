#pragma once

#include <QFont>
#include <QString>

// The name that stands for the platform's system font.
inline constexpr char SystemFontName[] = "System";

// A control's font. Sizes are in the same points as window layouts, where one
// point is one device-independent pixel, so text keeps its size relative to
// the controls on every screen. A size of 0 keeps the platform's default size.
QFont ControlFont(const QString& name, int size, bool bold = false);
