#include "platform/atomic_file.h"

#include <QSaveFile>

#include "platform/runtime_exception.h"

namespace platform {

namespace {

RuntimeException WriteFailure(const QString& path, const QString& reason) {
    return RuntimeException(QStringLiteral("Could not write \"%1\": %2").arg(path, reason));
}

// A write the system cuts short (a full disk takes part of it) comes back
// short with no reason, and an encoder that sees it gives up with none of its
// own ("Unknown error"). Writing the rest at once asks the system again, and
// its refusal carries the reason ("No space left on device") onto the file.
class WholeWriteSaveFile : public QSaveFile {
  public:
    using QSaveFile::QSaveFile;

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        qint64 written = 0;
        while (written < length) {
            const qint64 count = QSaveFile::writeData(data + written, length - written);
            if (count <= 0) return written > 0 ? written : count;
            written += count;
        }
        return written;
    }
};

// What the file's own refusal says, or that part of the bytes went missing.
QString ShortfallReason(const QSaveFile& file) {
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QStringLiteral("not everything could be written");
}

// Whether every byte handed to the file is in it. A writer may take a write
// cut short for a whole one (the JPEG encoder minds only outright failures),
// but the system's refusal stays on the file; and a write cut short by a full
// disk can pass commit() unnoticed, so what reached the disk is counted.
bool HoldsEverythingWritten(QSaveFile& file) {
    return file.error() == QFileDevice::NoError && file.flush() && file.size() == file.pos();
}

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
    WholeWriteSaveFile file(path);
    // Unbuffered, so that each write reaches the system at once and a
    // shortfall is met, and named, while it is being written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw WriteFailure(path, file.errorString());
    }
    try {
        write(file);
    } catch (...) {
        // The file's own failure is the cause of the writer's.
        const bool fileFailed = file.error() != QFileDevice::NoError;
        const QString reason = file.errorString();
        file.cancelWriting();
        if (fileFailed) throw WriteFailure(path, reason);
        throw;
    }
    // Closing the file inside commit() would clear the reason, so it is read
    // here, while the file still holds it.
    if (!HoldsEverythingWritten(file)) {
        const QString reason = ShortfallReason(file);
        file.cancelWriting();
        throw WriteFailure(path, reason);
    }
    if (!file.commit()) throw WriteFailure(path, file.errorString());
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    WriteFileAtomically(path, [&bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size()) {
            throw RuntimeException(device.errorString());
        }
    });
}

}  // namespace platform
