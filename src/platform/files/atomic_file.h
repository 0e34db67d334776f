#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// Writes a file so that it appears whole or not at all. The bytes go to a new
// file in the same folder, which replaces the file in one step once every byte
// is on the disk. Until then that new file has no name where the file system
// allows, or else a short hidden one that fits wherever the file's name does;
// nobody can read it who can't read the file, and a save that dies while
// writing leaves nothing behind where it had no name.
//
// A link at the path stays a link: it is followed as the system follows it,
// and the file it leads to gets the new contents. A link the kernel would not
// follow (fs.protected_symlinks: one another user planted in a shared sticky
// folder) is refused with the kernel's reason, and nothing is touched.
//
// Who may read the file afterwards: whoever could before, and nobody else.
// A replaced file keeps its owner, its group and its ACL (named users and
// groups and their mask) with its permissions; the new file takes them all
// before a byte is written, and an ACL the folder would hand down is not
// taken. Only root may give a file to another owner, and a user only to a
// group of their own: where the new file can't take the old one's owner,
// group or ACL, the file is written over where it stands instead, as the
// desktop's own file layer does, and keeps them all. A new file gets the
// permissions of any new file of the user's. A file system without Unix
// permissions (FAT, exFAT) gives every file the same, so there is nothing to
// keep: the file is replaced there as atomically as anywhere else.
//
// Only a regular file is ever replaced: a device or a pipe is written into as
// it stands (a pipe nobody reads from is refused, never waited on), and a file
// the user may write in a folder that takes no new files is written over in
// place.
//
// A failure raises RuntimeException with the system's own reason, and leaves
// the file that stood at the path as it was. A file written over in place
// gets room on the disk for all of its new bytes before any old byte is
// written over, so a full disk leaves every old byte; but a save killed part
// way through it can leave the file mixed, old bytes and new, and so can a
// full disk whose file system copies what is written over (btrfs).
//
// `write` fills the device; it reports a failure by raising RuntimeException.
// When the file itself refused a write, its reason (a full disk, say) is
// raised instead, as that is why the writer failed; so it is too when the
// writer took the refused write for a whole one.
void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
