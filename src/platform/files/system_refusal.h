#pragma once

namespace platform {

// A step the system refused, with its error number.
struct SystemRefusal {
    int error;
};

}  // namespace platform
