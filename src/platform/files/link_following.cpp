#include "platform/files/link_following.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/files/file_descriptor.h"

namespace platform {

namespace {

// As many links as the system follows on one path before it gives up.
constexpr int kMaxLinks = 40;

// The folder's real path, all its links followed, or the system's error.
LinkDestination RealFolder(const QString& folder) {
    const std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(QFile::encodeName(folder).constData(), nullptr), &std::free);
    if (!real) return {{}, errno};
    return {QFile::decodeName(real.get()), 0};
}

QString Joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// What a link says, word for word; nothing when it can't be read, with the
// system's reason in errno.
std::optional<QString> LinkText(const QString& link) {
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t length =
        ::readlink(QFile::encodeName(link).constData(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    text.truncate(length);
    return QFile::decodeName(text);
}

// The kernel's own verdict on the path's links, its protections included: 0
// where it would follow them all, or its error. Under fs.protected_symlinks
// it won't follow a link in a shared sticky folder that someone other than
// the follower or the folder's owner put there, though reading links by hand
// would. A path that leads to nothing yet passed every link on the way.
int KernelRefusal(const QString& path) {
    const FileDescriptor reached(::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC));
    return reached.IsOpen() || errno == ENOENT ? 0 : errno;
}

}  // namespace

LinkDestination FollowLinks(const QString& path) {
    if (const int error = KernelRefusal(path); error != 0) return {{}, error};
    QString next = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QFileInfo step(next);
        const QString name = step.fileName();
        // A path that ends in a folder's own name opens that folder.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            return {next, 0};
        }
        const LinkDestination folder = RealFolder(step.path());
        if (folder.error != 0) return folder;
        const QString reached = Joined(folder.path, name);
        struct stat status {};
        if (::lstat(QFile::encodeName(reached).constData(), &status) != 0) {
            return errno == ENOENT ? LinkDestination{reached, 0} : LinkDestination{{}, errno};
        }
        if (!S_ISLNK(status.st_mode)) return {reached, 0};
        const std::optional<QString> target = LinkText(reached);
        if (!target) return {{}, errno};
        next = target->startsWith(QLatin1Char('/')) ? *target : Joined(folder.path, *target);
    }
    return {{}, ELOOP};
}

}  // namespace platform
