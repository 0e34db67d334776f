#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/file_access.h"
#include "platform/files/file_descriptor.h"
#include "platform/files/link_following.h"
#include "platform/files/overwrite_in_place.h"
#include "platform/files/replacement_file.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

RuntimeException WriteFailure(const QString& path, const QString& reason) {
    return RuntimeException(QStringLiteral("Could not write \"%1\": %2").arg(path, reason));
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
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

// The file that writing to the path reaches, its links followed.
QString FileToWrite(const QString& path) {
    const LinkDestination destination = FollowLinks(path);
    if (destination.error != 0) throw WriteFailure(path, SystemReason(destination.error));
    return destination.path;
}

// What stands at the file, or nothing when it is still to be made.
std::optional<struct stat> Existing(const QString& path, const QString& file) {
    struct stat status {};
    if (::stat(Encoded(file).constData(), &status) == 0) return status;
    if (errno == ENOENT) return std::nullopt;
    throw WriteFailure(path, SystemReason(errno));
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

// Runs the writer on the new file. Unbuffered, so that each write reaches the
// system at once and a shortfall is met where it happens.
void Fill(ReplacementFile& replacement, const QString& path,
          const std::function<void(QIODevice&)>& write) {
    WholeWriteFile file;
    if (!file.open(replacement.Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        throw WriteFailure(path, file.errorString());
    }
    try {
        write(file);
    } catch (...) {
        // The file's own failure is the cause of the writer's.
        if (file.error() != QFileDevice::NoError) throw WriteFailure(path, file.errorString());
        throw;
    }
    if (!HoldsEverythingWritten(file)) throw WriteFailure(path, ShortfallReason(file));
}

// A new file beside the one it is to replace, or nothing where the folder
// refuses new files but the file that stands there may be written.
std::optional<ReplacementFile> ReplacementFor(const QString& file, bool replacing) {
    try {
        return std::optional<ReplacementFile>(std::in_place, QFileInfo(file).path(), replacing);
    } catch (const SystemRefusal& refusal) {
        const bool folderRefused = refusal.error == EACCES || refusal.error == EPERM;
        if (replacing && folderRefused) return std::nullopt;
        throw;
    }
}

// The whole of what the writer writes, before any of it goes out.
QByteArray WrittenInMemory(const std::function<void(QIODevice&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return buffer.data();
}

// Hands every byte to the system; 0 once all went, or the system's error.
int WriteAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        written += count;
    }
    return 0;
}

// A file the user may write in a folder that takes no new files (a shared
// folder), or one a new file can't stand in for, can only be written over
// where it stands. The bytes are made first, so a writer that fails leaves
// the file untouched, and a full disk leaves it whole.
void WriteInPlace(const QString& path, const QString& file,
                  const std::function<void(QIODevice&)>& write) {
    const QByteArray bytes = WrittenInMemory(write);
    const FileDescriptor descriptor(
        ::open(Encoded(file).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.IsOpen()) throw WriteFailure(path, SystemReason(errno));
    if (const int error = OverwriteInPlace(descriptor.Get(), bytes); error != 0) {
        throw WriteFailure(path, SystemReason(error));
    }
    if (::fsync(descriptor.Get()) != 0) throw WriteFailure(path, SystemReason(errno));
}

// A device or a pipe can't be replaced, only written into. It is opened
// without waiting, as a pipe nobody reads from would hold the program forever;
// once open, its reader sets the pace.
void WriteIntoSpecialFile(const QString& path, const QString& file, const struct stat& status,
                          const std::function<void(QIODevice&)>& write) {
    const QByteArray bytes = WrittenInMemory(write);
    const FileDescriptor descriptor(
        ::open(Encoded(file).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.IsOpen()) {
        if (errno == ENXIO && S_ISFIFO(status.st_mode)) {
            throw WriteFailure(path, QStringLiteral("No program is reading from the pipe"));
        }
        throw WriteFailure(path, SystemReason(errno));
    }
    const int flags = ::fcntl(descriptor.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        throw WriteFailure(path, SystemReason(errno));
    }
    if (const int error = WriteAll(descriptor.Get(), bytes); error != 0) {
        throw WriteFailure(path, SystemReason(error));
    }
}

// Steps the system refuses raise SystemRefusal.
void Write(const QString& path, const std::function<void(QIODevice&)>& write) {
    const QString file = FileToWrite(path);
    const std::optional<struct stat> existing = Existing(path, file);
    std::optional<FileAccess> replaced;
    if (existing) {
        if (S_ISDIR(existing->st_mode)) throw WriteFailure(path, SystemReason(EISDIR));
        if (!S_ISREG(existing->st_mode)) return WriteIntoSpecialFile(path, file, *existing, write);
        // The system's own answer: a read-only mount says so, as a file
        // without the right does.
        if (::faccessat(AT_FDCWD, Encoded(file).constData(), W_OK, AT_EACCESS) != 0) {
            throw WriteFailure(path, SystemReason(errno));
        }
        replaced = AccessOf(file, *existing);
    }
    std::optional<ReplacementFile> replacement = ReplacementFor(file, replaced.has_value());
    // Written where it stands, the file keeps its owner, group and ACL, which
    // a new one could not take.
    if (replacement && replaced && !replacement->TakeAccess(*replaced)) replacement.reset();
    if (!replacement) return WriteInPlace(path, file, write);
    Fill(*replacement, path, write);
    replacement->PutInPlace(file);
}

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
    try {
        Write(path, write);
    } catch (const SystemRefusal& refusal) {
        throw WriteFailure(path, SystemReason(refusal.error));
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
