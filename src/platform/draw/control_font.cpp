/*
 * Builds fonts from the application font: NamedFont swaps in a family unless the name is "System",
 * and ControlFont adds a positive pixel size, bold and italic.
 */
#include "platform/draw/control_font.h"

#include <QGuiApplication>

namespace platform {

QFont NamedFont(const QString& name) {
    QFont font = QGuiApplication::font();
    if (name != QLatin1String(SystemFontName)) font.setFamilies({name});
    return font;
}

QFont ControlFont(const QString& name, int size, bool bold, bool italic) {
    QFont font = NamedFont(name);
    if (size > 0) font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace platform
