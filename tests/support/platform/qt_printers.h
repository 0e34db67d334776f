/*
 * Gives googletest readable values for Qt types in failure messages; googletest finds each PrintTo
 * overload by argument-dependent lookup.
 */
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QString>
#include <ostream>

// Readable failure messages for the Qt values that tests compare.

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The alpha channel is printed too, so colours differing only in transparency are told apart.
inline void PrintTo(const QColor& color, std::ostream* os) {
    *os << "rgba(" << color.red() << ", " << color.green() << ", " << color.blue() << ", "
        << color.alpha() << ")";
}

inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QLineF& line, std::ostream* os) {
    *os << '(' << line.x1() << ", " << line.y1() << ")-(" << line.x2() << ", " << line.y2() << ')';
}

// Printed as position and size, e.g. QRect(0, 0, 10 x 20).
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
