#pragma once

#include <QByteArray>

namespace platform {

// Writes `bytes` over the whole of an open regular file where it stands, so
// that a disk that fills up on the way leaves every old byte as it was: room
// for the new bytes is claimed before any old byte is written over, and given
// back when the disk refuses it. Where the file system can't claim room ahead,
// the part past the old end goes first, and is cut off again when it doesn't
// fit. Returns 0, or the system's error.
//
// Only room is made safe this way. A program killed part way leaves the file
// mixed, old bytes and new; and a file system that copies whatever is
// overwritten (btrfs) can still run out of room while the old bytes are
// written over.
int OverwriteInPlace(int descriptor, const QByteArray& bytes);

}  // namespace platform
