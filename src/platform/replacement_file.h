#pragma once

#include <sys/types.h>

#include <QString>
#include <optional>

#include "platform/file_descriptor.h"

namespace platform {

// A step the system refused, with its error number.
struct SystemRefusal {
    int error;
};

// A new file in a folder that takes the place of a file there only once it is
// whole. Where the file system allows, it has no name until then, so a save
// that dies on the way leaves nothing behind; elsewhere it has a short hidden
// name of its own, which fits wherever the file's name does. Nobody can read
// it who can't read the file it replaces: it is made private and takes that
// file's permissions before a byte is written, or, replacing none, those of
// any new file of the user's. Steps the system refuses raise SystemRefusal.
class ReplacementFile {
  public:
    // `permissions` are those of the file it replaces, if one stands there.
    ReplacementFile(const QString& folder, std::optional<mode_t> permissions);
    // One that was never put in place goes without a trace.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int Descriptor() const { return descriptor_.Get(); }

    // Gets the bytes written onto the disk, then puts the file at `file` in
    // one step, replacing what stood there.
    void PutInPlace(const QString& file);

  private:
    void OpenNamed(mode_t mode);
    void GiveName();

    QString folder_;
    FileDescriptor descriptor_;
    // Its path while it has a name of its own.
    QString name_;
};

}  // namespace platform
