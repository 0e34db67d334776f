#include "platform/files/file_access.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/files/system_refusal.h"

namespace platform {

namespace {

// Where the file system keeps a file's access ACL.
constexpr char kAcl[] = "system.posix_acl_access";

// A file system that has no such thing says so.
bool Unsupported(int error) {
    return error == EOPNOTSUPP || error == ENOSYS;
}

// A file system without Unix permissions answers a change of them so: FAT
// through FUSE with ENOSYS, a kernel FAT mount with EPERM, though the file is
// the user's own.
bool NoPermissionsKept(int error) {
    return Unsupported(error) || error == EPERM;
}

std::optional<QByteArray> AclOf(const QByteArray& path) {
    const ssize_t size = ::getxattr(path.constData(), kAcl, nullptr, 0);
    if (size < 0) {
        if (errno == ENODATA || Unsupported(errno)) return std::nullopt;
        throw SystemRefusal{errno};
    }
    QByteArray acl(size, Qt::Uninitialized);
    const ssize_t read = ::getxattr(path.constData(), kAcl, acl.data(), acl.size());
    if (read < 0) throw SystemRefusal{errno};
    acl.truncate(read);
    return acl;
}

// Changes only what differs, so that a file system whose files all have one
// owner is never asked.
bool GiveOwnerAndGroup(int descriptor, const FileAccess& access) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw SystemRefusal{errno};
    const uid_t owner = status.st_uid == access.owner ? static_cast<uid_t>(-1) : access.owner;
    const gid_t group = status.st_gid == access.group ? static_cast<gid_t>(-1) : access.group;
    if (owner == static_cast<uid_t>(-1) && group == static_cast<gid_t>(-1)) return true;
    return ::fchown(descriptor, owner, group) == 0;
}

// An ACL the folder's default one gave the new file goes, as it would let in
// whoever it names once the permissions are set.
bool GiveAcl(int descriptor, const FileAccess& access) {
    if (access.acl) {
        return ::fsetxattr(descriptor, kAcl, access.acl->constData(), access.acl->size(), 0) == 0;
    }
    return ::fremovexattr(descriptor, kAcl) == 0 || errno == ENODATA || Unsupported(errno);
}

void GivePermissions(int descriptor, mode_t permissions) {
    if (::fchmod(descriptor, permissions) == 0 || NoPermissionsKept(errno)) return;
    throw SystemRefusal{errno};
}

}  // namespace

FileAccess AccessOf(const QString& path, const struct stat& status) {
    return {status.st_uid, status.st_gid, status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO),
            AclOf(QFile::encodeName(path))};
}

bool GiveAccess(int descriptor, const FileAccess& access) {
    if (!GiveOwnerAndGroup(descriptor, access) || !GiveAcl(descriptor, access)) return false;
    GivePermissions(descriptor, access.permissions);
    return true;
}

}  // namespace platform
