/*
 * Keeps one process-wide list of registered type names: ToString adds the name on first use, and
 * every setter first withdraws it so the next ToString adds the current name.
 */
#include "platform/files/file_type.h"

namespace platform {

QStringList& FileType::Registry() {
    static QStringList names;
    return names;
}

void FileType::SetImported(bool value) {
    Withdraw();
    imported_ = value;
}

QString FileType::ToString() const {
    Register();
    return name_;
}

void FileType::Register() const {
    if (registered_) return;
    Registry().append(name_);
    registered_ = true;
}

QStringList FileType::ExtensionList() const {
    QStringList list;
    for (const QString& extension : extensions_.split(';', Qt::SkipEmptyParts)) {
        QString trimmed = extension.trimmed();
        // Only one leading dot goes: " .jpg ;jpeg;" gives jpg, jpeg.
        if (trimmed.startsWith('.')) trimmed.remove(0, 1);
        if (!trimmed.isEmpty()) list.append(trimmed);
    }
    return list;
}

void FileType::Set(QString& field, const QString& value) {
    Withdraw();
    field = value;
}

void FileType::Withdraw() {
    if (!registered_) return;
    // removeOne drops just the first matching entry, so two types sharing a Name each keep their
    // own.
    Registry().removeOne(name_);
    registered_ = false;
}

}  // namespace platform
