// Stands in front of the C library's calls that make files: defined in the
// test program, they take the calls of its own code and of Qt's libraries,
// note what they made, and pass each call on to the library's own.
#include "support/platform/created_files_trace.h"

#include <dlfcn.h>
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

namespace {

// One process-wide record shared by every traced call and by CreatedFilesTrace. The mutex guards
// it because opens may come from any thread. A new trace replaces the folder and list of any trace
// before it.
struct TraceState {
    std::mutex mutex;
    bool active = false;
    bool refuseUnnamed = false;
    std::string folder;
    std::vector<CreatedFile> files;
};

// Built on first use, so it is ready even for an open made before other globals are constructed.
TraceState& State() {
    static TraceState state;
    return state;
}

template <typename Function>
Function Next(const char* name) {
    // RTLD_NEXT finds the next definition after this program's, which is the C library's own.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

std::string RealPath(const std::string& path) {
    char real[PATH_MAX];
    // A path that cannot be resolved, such as a file not yet made, comes back as given, which is
    // why FolderAndName resolves only the folder.
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

// The folder and name of a path given to a call, relative to `at`.
std::pair<std::string, std::string> FolderAndName(int at, const char* path) {
    std::string full = path;
    // A relative path is joined to the working folder or, through /proc/self/fd, to the folder
    // `at` refers to.
    if (full.empty() || full.front() != '/') {
        const std::string base =
            at == AT_FDCWD ? RealPath(".") : RealPath("/proc/self/fd/" + std::to_string(at));
        full = base + '/' + full;
    }
    const std::size_t slash = full.rfind('/');
    // A slash at 0 keeps "/" as the folder. With /tmp/x as the working folder, "a/b.txt" gives
    // /tmp/x/a and b.txt; "/f" gives / and f.
    return {RealPath(full.substr(0, slash == 0 ? 1 : slash)), full.substr(slash + 1)};
}

bool IsUnnamedOpen(int flags) {
    // O_TMPFILE shares a bit with O_DIRECTORY, so only all of its bits together mean an unnamed
    // file.
    return (flags & O_TMPFILE) == O_TMPFILE;
}

bool Creates(int flags) {
    return (flags & O_CREAT) != 0 || IsUnnamedOpen(flags);
}

void Note(const std::string& folder, const std::string& name, mode_t permissions) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.active || folder != state.folder) return;
    // Masking drops the file-type bits, so 0100644 is kept as 0644.
    state.files.push_back({QFile::decodeName(name.c_str()), permissions & 07777});
}

bool Traced(int at, const char* path) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.active && FolderAndName(at, path).first == state.folder;
}

bool RefusesUnnamed(int at, const char* path, int flags) {
    // Traced takes the same non-recursive mutex, so it must have let go of it before the lock
    // here.
    if (!IsUnnamedOpen(flags) || !Traced(at, path)) return false;
    const std::lock_guard lock(State().mutex);
    return State().refuseUnnamed;
}

bool Exists(int at, const char* path) {
    struct stat status {};
    return ::fstatat(at, path, &status, 0) == 0;
}

// Read from the opened file, so the umask is applied, unlike the mode argument.
mode_t PermissionsOf(int descriptor) {
    struct stat status {};
    ::fstat(descriptor, &status);
    return status.st_mode;
}

using OpenAtCall = int (*)(int, const char*, int, ...);

// Every open of the C library comes here, made relative to `at`.
int TracedOpen(int at, const char* path, int flags, mode_t mode) {
    if (RefusesUnnamed(at, path, flags)) {
        // This is the error a file system without unnamed-file support gives, so the caller's
        // fallback runs.
        errno = EOPNOTSUPP;
        return -1;
    }
    const bool traced = Creates(flags) && Traced(at, path);
    // Opening a file that already existed creates nothing, so it is not noted. An unnamed open
    // always makes a new file.
    const bool existed = traced && !IsUnnamedOpen(flags) && Exists(at, path);
    // Looked up once, on the first open that comes through here.
    static const OpenAtCall openat64Call = Next<OpenAtCall>("openat");
    const int descriptor = openat64Call(at, path, flags, mode);
    if (descriptor < 0 || !traced || existed) return descriptor;
    const auto [folder, name] = FolderAndName(at, path);
    const int error = errno;
    if (IsUnnamedOpen(flags)) {
        // The unnamed file's folder is the path itself.
        Note(RealPath(path), {}, PermissionsOf(descriptor));
    } else {
        Note(folder, name, PermissionsOf(descriptor));
    }
    errno = error;
    return descriptor;
}

mode_t ModeArgument(int flags, va_list arguments) {
    // The mode argument is present only when creating. It arrives promoted to int, so it is read
    // as int.
    return Creates(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

CreatedFilesTrace::CreatedFilesTrace(const QString& folder, bool refuseUnnamedFiles) {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    // Resolved the same way as each call's folder, so the comparisons in Note and Traced match.
    state.folder = RealPath(QFile::encodeName(folder).toStdString());
    state.refuseUnnamed = refuseUnnamedFiles;
    state.files.clear();
    state.active = true;
}

CreatedFilesTrace::~CreatedFilesTrace() {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    // Stops noting and refusing; the list stays until the next trace clears it.
    state.active = false;
    state.refuseUnnamed = false;
}

std::vector<CreatedFile> CreatedFilesTrace::Files() const {
    TraceState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.files;
}

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    // Each entry point only gathers its mode and hands over to TracedOpen. open and open64 work
    // from the working folder.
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

int creat(const char* path, mode_t mode) {
    // creat is open with these flags.
    return TracedOpen(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
    return TracedOpen(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) {
    using LinkAtCall = int (*)(int, const char*, int, const char*, int);
    static const LinkAtCall linkatCall = Next<LinkAtCall>("linkat");
    const int linked = linkatCall(fromAt, from, toAt, to, flags);
    if (linked == 0) {
        const int error = errno;
        struct stat status {};
        ::fstatat(toAt, to, &status, AT_SYMLINK_NOFOLLOW);
        // The new name is noted like a created file. Note drops it when no trace is active or it
        // lies outside the traced folder.
        const auto [folder, name] = FolderAndName(toAt, to);
        Note(folder, name, status.st_mode);
        errno = error;
    }
    return linked;
}

int link(const char* from, const char* to) {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

}  // extern "C"
