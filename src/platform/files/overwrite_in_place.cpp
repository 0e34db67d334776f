#include "platform/files/overwrite_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Hands `size` bytes to the system at `offset`; 0 once all went, or its error.
int WriteAllAt(int descriptor, const char* data, qsizetype size, off_t offset) {
    for (qsizetype written = 0; written < size;) {
        const ssize_t count = ::pwrite(descriptor, data + written,
                                       static_cast<size_t>(size - written), offset + written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        written += count;
    }
    return 0;
}

// Claims room on the disk for the file's first `length` bytes, holes in it
// included, leaving its size as it is. 0, or the system's error; a file
// system that can't claim room ahead (FUSE's) refuses nothing here.
int ClaimRoom(int descriptor, off_t length) {
    if (length == 0 || ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, length) == 0) return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// The new bytes past the old end, which need room the old file doesn't have.
int WritePastTheEnd(int descriptor, const QByteArray& bytes, off_t end) {
    if (bytes.size() <= end) return 0;
    return WriteAllAt(descriptor, bytes.constData() + end, bytes.size() - end, end);
}

}  // namespace

int OverwriteInPlace(int descriptor, const QByteArray& bytes) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return errno;
    const off_t end = status.st_size;
    int error = ClaimRoom(descriptor, bytes.size());
    if (error == 0) error = WritePastTheEnd(descriptor, bytes, end);
    if (error != 0) {
        // Cut back to the old end, the room claimed past it is given back.
        ::ftruncate(descriptor, end);
        return error;
    }
    const qsizetype overwritten = std::min<qsizetype>(bytes.size(), end);
    if ((error = WriteAllAt(descriptor, bytes.constData(), overwritten, 0)) != 0) return error;
    // Only a shorter file is cut: some file systems (fusefat) refuse to cut a
    // file to the size it has.
    if (bytes.size() < end && ::ftruncate(descriptor, bytes.size()) != 0) return errno;
    return 0;
}

}  // namespace platform
