#pragma once

#include <QString>

// The platform's line ending, for texts that join lines.
inline QString EndOfLine() {
    return QStringLiteral("\n");
}
