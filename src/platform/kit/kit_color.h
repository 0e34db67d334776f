#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// The control kit stores each colour as four bytes. We read the first three
// in stored order as red, green and blue, and every kit colour is opaque.
inline QColor KitColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return QColor(red, green, blue);
}

}  // namespace platform
