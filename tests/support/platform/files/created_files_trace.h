#pragma once

#include <sys/types.h>

#include <QString>
#include <vector>

// A file that came into being in the traced folder, as the system call that
// made it left it.
struct CreatedFile {
    // Its name in the folder; empty for a file opened without a name.
    QString name;
    // Its permission bits the moment it got its name, or was opened unnamed.
    mode_t permissions;
};

// Watches, while it lives, every call of this process that makes a file in
// one folder: opens that create one, named or not, and links that name one.
// The calls are caught on their way to the system, so the permissions are
// those the file had before anything else could change them. It can also
// make the system refuse unnamed files, as file systems without them do.
class CreatedFilesTrace {
  public:
    explicit CreatedFilesTrace(const QString& folder, bool refuseUnnamedFiles = false);
    ~CreatedFilesTrace();
    CreatedFilesTrace(const CreatedFilesTrace&) = delete;
    CreatedFilesTrace& operator=(const CreatedFilesTrace&) = delete;

    std::vector<CreatedFile> Files() const;
};
