#include "platform/atomic_file.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/runtime_exception.h"

namespace platform {

namespace {

// How many links are followed to the file they name, as the system does.
constexpr int kMaxLinkDepth = 40;
// Tries at a name of its own for the temporary, should others take some.
constexpr int kTemporaryNameTries = 100;

RuntimeException WriteFailure(const QString& path, const QString& reason) {
    return RuntimeException(QStringLiteral("Could not write \"%1\": %2").arg(path, reason));
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A write the system cuts short (a full disk takes part of it) comes back
// short with no reason, and an encoder that sees it gives up with none of its
// own ("Unknown error"). Writing the rest at once asks the system again, and
// its refusal carries the reason ("No space left on device") onto the file.
class WholeWriteFile : public QFile {
  public:
    using QFile::QFile;

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        qint64 written = 0;
        while (written < length) {
            const qint64 count = QFile::writeData(data + written, length - written);
            if (count <= 0) return written > 0 ? written : count;
            written += count;
        }
        return written;
    }
};

// The file the write replaces. A link is followed to the file it names, so
// that the link stays and that file gets the new contents.
QString FileToReplace(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < kMaxLinkDepth && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.isSymLink() ? path : file.filePath();
}

// What keeps a file that stands at the path from being replaced, if anything.
std::optional<QString> RefusalToReplace(const QString& file) {
    const QFileInfo existing(file);
    if (existing.isDir()) return SystemReason(EISDIR);
    if (existing.exists() && !existing.isWritable()) return SystemReason(EACCES);
    return std::nullopt;
}

// A name of its own, short enough to fit in any folder whatever the length
// of the name it stands in for.
QString TemporaryName() {
    return QStringLiteral(".%1.tmp").arg(QRandomGenerator::system()->generate(), 8, 16,
                                         QLatin1Char('0'));
}

// Opens a new file in the folder of `file`, made like any new file of the
// user's; a file that stood at `file` lends it its permissions. Unbuffered, so
// that each write reaches the system at once and a shortfall is met, and
// named, while it is being written.
bool OpenTemporaryBeside(WholeWriteFile& temporary, const QString& file) {
    const QDir folder = QFileInfo(file).dir();
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        temporary.setFileName(folder.filePath(TemporaryName()));
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (QFileInfo::exists(file)) temporary.setPermissions(QFile::permissions(file));
            return true;
        }
        // Only a name someone else took is worth another try.
        if (!temporary.exists()) return false;
    }
    return false;
}

// What the file's own refusal says, or that part of the bytes went missing.
QString ShortfallReason(const QFile& file) {
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QStringLiteral("not everything could be written");
}

// Whether every byte handed to the file is in it. A writer may take a write
// cut short for a whole one (the JPEG encoder minds only outright failures),
// but the system's refusal stays on the file; and a write cut short by a full
// disk can go unnoticed until the end, so what reached the disk is counted.
bool HoldsEverythingWritten(QFile& file) {
    return file.error() == QFileDevice::NoError && file.flush() && file.size() == file.pos();
}

// Puts the written temporary in the file's place in one step, once its bytes
// are on the disk; otherwise says why not.
std::optional<QString> PutInPlace(QFile& temporary, const QString& file) {
    if (::fsync(temporary.handle()) != 0) return SystemReason(errno);
    temporary.close();
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(file).constData()) != 0) {
        return SystemReason(errno);
    }
    return std::nullopt;
}

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
    const QString file = FileToReplace(path);
    if (const std::optional<QString> refusal = RefusalToReplace(file)) {
        throw WriteFailure(path, *refusal);
    }
    WholeWriteFile temporary;
    if (!OpenTemporaryBeside(temporary, file)) throw WriteFailure(path, temporary.errorString());
    try {
        write(temporary);
    } catch (...) {
        // The file's own failure is the cause of the writer's.
        const bool fileFailed = temporary.error() != QFileDevice::NoError;
        const QString reason = temporary.errorString();
        temporary.remove();
        if (fileFailed) throw WriteFailure(path, reason);
        throw;
    }
    // Closing the file would clear the reason, so it is read here, while the
    // file still holds it.
    if (!HoldsEverythingWritten(temporary)) {
        const QString reason = ShortfallReason(temporary);
        temporary.remove();
        throw WriteFailure(path, reason);
    }
    if (const std::optional<QString> failure = PutInPlace(temporary, file)) {
        temporary.remove();
        throw WriteFailure(path, *failure);
    }
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    WriteFileAtomically(path, [&bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size()) {
            throw RuntimeException(device.errorString());
        }
    });
}

}  // namespace platform
