#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The name that stands for the platform's system font.
inline constexpr char SystemFontName[] = "System";

// The application's font in the family of that name; "System" keeps the
// platform's own family.
QFont NamedFont(const QString& name);

// The font of a control, by the name and size its window gives it. The name
// "System" stands for the platform's system font, and a size of 0 for that
// font's own size. Sizes are in the window's units, one logical pixel per
// point, as control positions are, so captions fit the controls drawn for them.
QFont ControlFont(const QString& name, int size, bool bold = false, bool italic = false);

}  // namespace platform
