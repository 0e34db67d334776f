#include "support/platform/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

QString SystemReason(const char* step) {
    return QString("%1: %2").arg(step, QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteText(const char* file, const QByteArray& text) {
    QFile map(file);
    return map.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && map.write(text) == text.size();
}

}  // namespace

QString InChildProcess(const std::function<QString()>& work) {
    int ends[2];
    if (::pipe(ends) != 0) return SystemReason("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray answer = work().toUtf8();
        for (qsizetype written = 0; written < answer.size();) {
            const ssize_t count =
                ::write(ends[1], answer.constData() + written, answer.size() - written);
            if (count <= 0) break;
            written += count;
        }
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(ends[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        answer.append(buffer, count);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return QString("the child was ended by signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(answer);
}

OtherUser Nobody() {
    const passwd* const nobody = ::getpwnam("nobody");
    return nobody ? OtherUser{nobody->pw_uid, nobody->pw_gid} : OtherUser{65534, 65534};
}

QString BecomeUser(const OtherUser& user) {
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
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return SystemReason("unshare");
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
        return "the user namespace could not be mapped";
    }
    // Nothing mounted here may reach the namespace the tests started in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return SystemReason("mount --make-rprivate /");
    }
    return {};
}
