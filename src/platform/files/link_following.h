#pragma once

#include <QString>

namespace platform {

// Where a path leads once its links are followed as the system follows them
// when the path is opened: each link is read relative to the real folder that
// holds it, not to the path as typed, so a relative link reached through a
// linked folder leads where open() leads. A link the kernel would not follow
// (fs.protected_symlinks) is not followed either: the path leads nowhere,
// with the kernel's error.
struct LinkDestination {
    // The file reached, its folder free of links and its name no link: an
    // existing file, or where open() would create one. Empty on an error.
    QString path;
    // The system's error number when the path leads nowhere: ELOOP for a
    // loop, ENOENT or ENOTDIR for a folder that isn't there, EACCES for a
    // link the kernel won't follow.
    int error = 0;
};

LinkDestination FollowLinks(const QString& path);

}  // namespace platform
