// Stands in front of the C library's calls that make files: defined in the
// test program, they take the calls of its own code and of Qt's libraries,
// note what they made, and pass each call on to the library's own.
#include "support/platform/files/created_files_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <string>

#include "support/platform/files/library_call.h"

namespace {

// This state is shared by every intercepted call and by CreatedFilesTrace, and the mutex guards
// each field against opens made on other threads.
struct TraceState {
    std::mutex mutex;
    bool active = false;
    bool refuseUnnamed = false;
    std::string folder;
    std::vector<CreatedFile> files;
};

TraceState& State() {
    // The state is built on first use, so an open made before main still finds it.
    static TraceState state;
    return state;
}

std::string RealPath(const std::string& path) {
    char real[PATH_MAX];
    // A path that can't be resolved, such as one that does not exist yet, comes back unchanged.
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

// A path given to a call, made absolute from `at`.
std::string Absolute(int at, const char* path) {
    if (path[0] == '/') return path;
    // A relative path is joined to the current folder, or to the folder that /proc/self/fd/<at>
    // resolves to when a descriptor is given.
    const std::string base =
        at == AT_FDCWD ? RealPath(".") : RealPath("/proc/self/fd/" + std::to_string(at));
    return base + '/' + path;
}

bool IsUnnamedOpen(int flags) {
    // O_TMPFILE includes the O_DIRECTORY bit, so every one of its bits must be present; a plain
    // directory open does not count.
    return (flags & O_TMPFILE) == O_TMPFILE;
}

bool Creates(int flags) {
    return (flags & O_CREAT) != 0 || IsUnnamedOpen(flags);
}

// The real folder a file opened or linked this way comes into being in, and
// its name there: none for an unnamed file, whose path is its folder's.
std::pair<std::string, std::string> WhereMade(int at, const char* path, int flags) {
    const std::string full = Absolute(at, path);
    if (IsUnnamedOpen(flags)) return {RealPath(full), {}};
    const std::size_t slash = full.rfind('/');
    // The folder is the resolved text before the last slash, and the name is the text after it.
    // "/tmp/a/../b/f.txt" gives "/tmp/b" and "f.txt", and "/f" gives the folder "/".
    return {RealPath(full.substr(0, slash == 0 ? 1 : slash)), full.substr(slash + 1)};
}

bool Tracing() {
    const std::lock_guard lock(State().mutex);
    return State().active;
}

bool Traced(const std::string& folder) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.active && folder == state.folder;
}

bool RefusesUnnamed() {
    const std::lock_guard lock(State().mutex);
    return State().refuseUnnamed;
}

void Note(const std::string& name, mode_t permissions) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    // Only the permission bits, including setuid, setgid and sticky (07777), are kept; the
    // file-type bits are dropped.
    state.files.push_back({QFile::decodeName(name.c_str()), permissions & 07777});
}

bool Exists(int at, const char* path) {
    struct stat status {};
    return ::fstatat(at, path, &status, 0) == 0;
}

mode_t PermissionsOf(int descriptor) {
    struct stat status {};
    ::fstat(descriptor, &status);
    return status.st_mode;
}

using OpenAtCall = int (*)(int, const char*, int, ...);

// Every open of the C library comes here, made relative to `at`.
int TracedOpen(int at, const char* path, int flags, mode_t mode) {
    static const OpenAtCall openatCall = LibraryCall<OpenAtCall>("openat");
    // Opens that can't create a file, or that happen while no trace is alive, go straight through
    // without resolving any path.
    if (!Creates(flags) || !Tracing()) return openatCall(at, path, flags, mode);
    const auto [folder, name] = WhereMade(at, path, flags);
    if (!Traced(folder)) return openatCall(at, path, flags, mode);
    // This refuses the way a file system without unnamed files would, with EOPNOTSUPP, and the
    // library is never called.
    if (IsUnnamedOpen(flags) && RefusesUnnamed()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // A file that already existed and is opened with O_CREAT is not new, so this is checked before
    // the open. An unnamed file never exists beforehand.
    const bool existed = !IsUnnamedOpen(flags) && Exists(at, path);
    const int descriptor = openatCall(at, path, flags, mode);
    if (descriptor >= 0 && !existed) {
        // errno is saved and restored around the fstat and the note, so the caller sees what the
        // open left.
        const int error = errno;
        // The mode is read from the new descriptor, after the system has applied umask to the
        // requested mode.
        Note(name, PermissionsOf(descriptor));
        errno = error;
    }
    return descriptor;
}

mode_t ModeArgument(int flags, va_list arguments) {
    // The variadic mode is read only when the flags can create a file; it arrives promoted to int.
    return Creates(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

CreatedFilesTrace::CreatedFilesTrace(const QString& folder, bool refuseUnnamedFiles) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    // The folder is resolved so it matches the resolved folders WhereMade produces. A folder that
    // does not exist yet is kept as given.
    state.folder = RealPath(QFile::encodeName(folder).toStdString());
    state.refuseUnnamed = refuseUnnamedFiles;
    // Each new trace starts with an empty list; the destructor leaves the list in place.
    state.files.clear();
    state.active = true;
}

CreatedFilesTrace::~CreatedFilesTrace() {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    state.active = false;
    state.refuseUnnamed = false;
}

std::vector<CreatedFile> CreatedFilesTrace::Files() const {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    // Returns a copy taken under the lock, so later opens don't change what the caller holds.
    return state.files;
}

extern "C" {

// These definitions take the place of the C library's for the whole process. Each reads the
// optional mode and routes the call through TracedOpen, where AT_FDCWD makes relative paths start
// at the current folder.
int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return TracedOpen(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return TracedOpen(AT_FDCWD, path, flags, mode);
}

int openat(int at, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return TracedOpen(at, path, flags, mode);
}

int openat64(int at, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return TracedOpen(at, path, flags, mode);
}

// creat opens for writing with create and truncate.
int creat(const char* path, mode_t mode) {
    return TracedOpen(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
    return TracedOpen(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) {
    using LinkAtCall = int (*)(int, const char*, int, const char*, int);
    static const LinkAtCall linkatCall = LibraryCall<LinkAtCall>("linkat");
    // The link is made first, and only a successful one is noted. The new name's mode is read
    // without following a symlink.
    const int linked = linkatCall(fromAt, from, toAt, to, flags);
    if (linked == 0 && Tracing()) {
        const int error = errno;
        struct stat status {};
        ::fstatat(toAt, to, &status, AT_SYMLINK_NOFOLLOW);
        // Flags of 0 are passed because a link always has a name.
        const auto [folder, name] = WhereMade(toAt, to, 0);
        if (Traced(folder)) Note(name, status.st_mode);
        errno = error;
    }
    return linked;
}

int link(const char* from, const char* to) {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

}  // extern "C"
