#pragma once

#include <QString>

namespace platform {

// The platform's line ending, for texts that join lines.
inline QString EndOfLine() {
    return QStringLiteral("\n");
}

}  // namespace platform
