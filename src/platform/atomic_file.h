#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// Writes a file so that it appears whole or not at all: the bytes go to a
// temporary file beside it, under a short name of its own that fits wherever
// the file's name does, which replaces the file only once everything was
// written. A failure raises RuntimeException with the system's reason, leaves
// no partial file and leaves a file that stood at the path as it was.
//
// `write` fills the device; it reports a failure by raising RuntimeException.
// When the file itself refused a write, its reason (a full disk, say) is
// raised instead, as that is why the writer failed; so it is too when the
// writer took the refused write for a whole one.
void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
