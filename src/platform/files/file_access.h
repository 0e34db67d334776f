#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Who may reach a file: its owner, its group, its permissions and its access
// ACL, which names further users and groups.
struct FileAccess {
    uid_t owner;
    gid_t group;
    mode_t permissions;
    // As the file system keeps it; none where the permissions say it all.
    std::optional<QByteArray> acl;
};

// The access of the file at `path`, which stands as `status` says. A step the
// system refuses raises SystemRefusal.
FileAccess AccessOf(const QString& path, const struct stat& status);

// Gives a new open file, before a byte is written to it, the access of the
// file it is to replace: its group, its owner, its ACL (or none, whatever the
// folder's default ACL gave it) and its permissions. Returns false where the
// system won't let the file keep its owner, group or ACL (only root may give
// a file away, and a user only a group of their own), and then the new file
// is no wider open than it was. A file system without Unix permissions gives
// every file the same: it keeps none to set, and that step is passed over,
// leaving the file as private as the file system makes it. Other steps the
// system refuses raise SystemRefusal.
bool GiveAccess(int descriptor, const FileAccess& access);

}  // namespace platform
