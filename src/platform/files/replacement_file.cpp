#include "platform/files/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// Tries at a name of its own, should others take some.
constexpr int kNameTries = 100;

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A hidden name of its own, short enough for any folder whatever the length
// of the name it stands in for.
QString TemporaryPath(const QString& folder) {
    return folder + QStringLiteral("/.%1.tmp")
                        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// A kernel that predates unnamed files takes the flag for a folder's; a file
// system without them says so.
bool UnnamedFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& folder, bool replacing) : folder_(folder) {
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;
    descriptor_ =
        FileDescriptor(::open(Encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!descriptor_.IsOpen()) {
        if (!UnnamedFilesUnsupported(errno)) throw SystemRefusal{errno};
        OpenNamed(mode);
    }
}

ReplacementFile::~ReplacementFile() {
    if (!name_.isEmpty()) ::unlink(Encoded(name_).constData());
}

void ReplacementFile::OpenNamed(mode_t mode) {
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString path = TemporaryPath(folder_);
        descriptor_ = FileDescriptor(
            ::open(Encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (descriptor_.IsOpen()) {
            name_ = path;
            return;
        }
        // Only a name someone else took is worth another try.
        if (errno != EEXIST) throw SystemRefusal{errno};
    }
    throw SystemRefusal{EEXIST};
}

// Links the unnamed file into its folder under a name of its own: through
// /proc as any user may, or, with /proc not mounted, by its descriptor.
void ReplacementFile::GiveName() {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_.Get());
    for (int tries = 0; tries < kNameTries; ++tries) {
        const QString path = TemporaryPath(folder_);
        const QByteArray name = Encoded(path);
        int linked =
            ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT) {
            linked = ::linkat(descriptor_.Get(), "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
        }
        if (linked == 0) {
            name_ = path;
            return;
        }
        if (errno != EEXIST) throw SystemRefusal{errno};
    }
    throw SystemRefusal{EEXIST};
}

void ReplacementFile::PutInPlace(const QString& file) {
    if (::fsync(descriptor_.Get()) != 0) throw SystemRefusal{errno};
    if (name_.isEmpty()) GiveName();
    if (std::rename(Encoded(name_).constData(), Encoded(file).constData()) != 0) {
        throw SystemRefusal{errno};
    }
    name_.clear();
    descriptor_.Close();
}

}  // namespace platform
