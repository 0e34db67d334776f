/*
 * Builds a control's font from the application font: a family unless the name is "System", a pixel
 * size when positive, then bold and italic.
 */
#include "platform/control_font.h"

#include <QApplication>

namespace platform {

QFont ControlFont(const QString& name, int size, bool bold, bool italic) {
    QFont font = QApplication::font();
    if (name != QLatin1String(SystemFontName)) font.setFamilies({name});
    if (size > 0) font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace platform
