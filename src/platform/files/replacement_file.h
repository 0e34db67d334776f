#pragma once

#include <sys/types.h>

#include <QString>

#include "platform/files/file_access.h"
#include "platform/files/file_descriptor.h"
#include "platform/files/system_refusal.h"

namespace platform {

// A new file in a folder that takes the place of a file there only once it is
// whole. Where the file system allows, it has no name until then, so a save
// that dies on the way leaves nothing behind; elsewhere it has a short hidden
// name of its own, which fits wherever the file's name does. Nobody can read
// it who can't read the file it replaces: it is made private, to take that
// file's access before a byte is written; replacing none, it has the
// permissions of any new file of the user's. Steps the system refuses raise
// SystemRefusal.
class ReplacementFile {
  public:
    // Private where it is to replace a file that stands there.
    ReplacementFile(const QString& folder, bool replacing);
    // One that was never put in place goes without a trace.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int Descriptor() const { return descriptor_.Get(); }

    // Takes the owner, group, ACL and permissions of the file it replaces;
    // false, and still private, where the system won't let it keep them.
    bool TakeAccess(const FileAccess& replaced) { return GiveAccess(Descriptor(), replaced); }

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
