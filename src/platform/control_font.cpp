#include "platform/control_font.h"

#include <QGuiApplication>

QFont ControlFont(const QString& name, int size, bool bold, bool italic) {
    QFont font = name == "System" ? QGuiApplication::font() : QFont(name);
    if (size > 0) font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
