#pragma once

#include <QString>

// ACLs in their short text form, as `getfacl -c --numeric` shows them joined
// by commas: "u::rw-,u:900003:rw-,g::---,m::rw-,o::---".

// Gives the file that access ACL, or the folder that default ACL. Returns an
// empty text, or why it could not.
QString SetAccessAcl(const QString& path, const char* text);
QString SetDefaultAcl(const QString& folder, const char* text);

// The file's access ACL; for a file without one, the ACL its permissions
// make. Empty when it can't be read.
QString AccessAclOf(const QString& path);
