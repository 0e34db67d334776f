/*
 * Helpers for tests that need a second process. InChildProcess forks, runs work in the child and
 * passes its returned text back through a pipe. AsUser and the namespace calls are meant to run in
 * such a child, so the test process keeps its own identity and mounts. RunProgram spawns an
 * outside program and turns the way it ended into a text. For every helper but InChildProcess, an
 * empty text means success.
 */
#include "support/platform/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Reads errno as it stands, so it must come straight after the failing call.
QString SystemReason(const char* step) {
    return QString("%1: %2").arg(step, QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteText(const char* file, const QByteArray& text) {
    QFile map(file);
    // Unbuffered makes the write reach the file at once, so its count shows whether the kernel
    // took the text.
    return map.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && map.write(text) == text.size();
}

// Nothing mounted in this namespace may reach the one the tests started in.
QString MakeMountsPrivate() {
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return SystemReason("mount --make-rprivate /");
    }
    return {};
}

}  // namespace

QString InChildProcess(const std::function<QString()>& work) {
    int ends[2];
    if (::pipe(ends) != 0) return SystemReason("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray answer = work().toUtf8();
        // write may take only part of the text. A failed write gives up, and the parent gets
        // whatever arrived.
        for (qsizetype written = 0; written < answer.size();) {
            const ssize_t count =
                ::write(ends[1], answer.constData() + written, answer.size() - written);
            if (count <= 0) break;
            written += count;
        }
        // _Exit skips atexit handlers and static destructors, so the child runs none of the copied
        // test process's cleanup.
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(ends[1]);
    QByteArray answer;
    char buffer[4096];
    // read returns 0 only once every write end is closed. The parent closed its own above, so EOF
    // comes when the child exits.
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        answer.append(buffer, count);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A normal exit returns the child's text, whatever its exit code.
    if (WIFSIGNALED(status))
        return QString("the child was ended by signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(answer);
}

OtherUser Nobody() {
    const passwd* const nobody = ::getpwnam("nobody");
    // When the account database has no nobody, 65534 is used for both ids.
    return nobody ? OtherUser{nobody->pw_uid, nobody->pw_gid} : OtherUser{65534, 65534};
}

QString BecomeUser(const OtherUser& user) {
    // setuid goes last because once the process drops root it may no longer change its groups or
    // group id.
    if (::setgroups(user.groups.size(), user.groups.data()) != 0) return SystemReason("setgroups");
    if (::setgid(user.gid) != 0) return SystemReason("setgid");
    if (::setuid(user.uid) != 0) return SystemReason("setuid");
    return {};
}

QString AsUser(const OtherUser& user, const std::function<QString()>& work) {
    return InChildProcess([&] {
        if (const QString failed = BecomeUser(user); !failed.isEmpty()) return failed;
        return work();
    });
}

QString EnterOwnMountNamespace() {
    // These are read before unshare, because afterwards the ids read as unmapped until the maps
    // below are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return SystemReason("unshare");
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied. Each
    // map makes the namespace's root the caller's own id; for example, uid 1000 gives "0 1000 1".
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
        return "the user namespace could not be mapped";
    }
    return MakeMountsPrivate();
}

QString EnterPrivateMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) return SystemReason("unshare");
    return MakeMountsPrivate();
}

QString RunProgram(const QStringList& arguments) {
    std::vector<QByteArray> encoded;
    for (const QString& argument : arguments) encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers lead into encoded, which must stay put until the spawn is done.
    for (QByteArray& argument : encoded) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // What it says on its way goes nowhere; only a failure is told. It holds
    // nothing of ours open, so a program that stays on (a file system's)
    // keeps no pipe of ours waiting for it.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&quiet, STDERR_FILENO + 1);
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno.
    const int error = ::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) {
        return QString("%1: %2").arg(arguments.first(),
                                     QString::fromLocal8Bit(std::strerror(error)));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return SystemReason("waitpid");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    // A program named x that exits with 2 gives "x exited with 2".
    return WIFEXITED(status)
               ? QString("%1 exited with %2").arg(arguments.first()).arg(WEXITSTATUS(status))
               : QString("%1 was ended by signal %2").arg(arguments.first()).arg(WTERMSIG(status));
}
