#pragma once

#include <QStringList>

#include "platform/files/file_type.h"

namespace platform {

// What the platform's file-type registry holds, which the program never reads.
struct FileTypeRegistryProbe {
    static bool IsRegistered(const FileType& type) { return type.registered_; }
    // The names of the types registered so far, in the order of registration.
    static QStringList Names() { return FileType::Registry(); }
};

}  // namespace platform
