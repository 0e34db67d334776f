/*
 * Sets and reads POSIX ACLs through libacl, converting between their text form and the acl_t
 * objects the library hands out. Each such object is released with acl_free through a unique_ptr.
 * The setters report failure as a text, and the reader returns an empty string.
 */
#include "support/platform/files/file_acl.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct AclFree {
    void operator()(void* object) const { acl_free(object); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

QString SetAcl(const QString& path, acl_type_t type, const char* text) {
    const Acl acl(acl_from_text(text));
    if (!acl) return QString("not an ACL: %1").arg(text);
    if (acl_set_file(QFile::encodeName(path).constData(), type, acl.get()) != 0) {
        // errno is read straight after the failing acl_set_file, before anything can overwrite it.
        return QString("setting the ACL: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

}  // namespace

QString SetAccessAcl(const QString& path, const char* text) {
    return SetAcl(path, ACL_TYPE_ACCESS, text);
}

QString SetDefaultAcl(const QString& folder, const char* text) {
    return SetAcl(folder, ACL_TYPE_DEFAULT, text);
}

QString AccessAclOf(const QString& path) {
    const Acl acl(acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS));
    if (!acl) return {};
    const std::unique_ptr<char, AclFree> text(
        acl_to_any_text(acl.get(), nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS));
    return text ? QString::fromLocal8Bit(text.get()) : QString();
}
