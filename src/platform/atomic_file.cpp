#include "platform/atomic_file.h"

#include <QSaveFile>

#include "platform/runtime_exception.h"

namespace {

RuntimeException WriteFailure(const QString& path, const QString& reason) {
    return RuntimeException(QStringLiteral("Could not write \"%1\": %2").arg(path, reason));
}

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw WriteFailure(path, file.errorString());
    try {
        write(file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    // A write cut short by a full disk can pass commit() unnoticed: the
    // buffered tail is flushed there and its shortfall not reported. So the
    // buffer is flushed here and what reached the disk counted.
    if (!file.flush() || file.size() != file.pos()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("not everything could be written");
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
