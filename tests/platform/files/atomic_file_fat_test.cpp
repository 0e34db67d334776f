// A file system without Unix permissions: a FAT image mounted through FUSE,
// as a USB stick may be. It has no permissions to keep, so a save replaces
// the file there as atomically as anywhere else.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/atomic_file.h"
#include "platform/files/file_descriptor.h"
#include "platform/runtime_exception.h"
#include "support/platform/child_process.h"
#include "support/platform/files/refused_calls.h"

namespace platform {

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

ino_t InodeOf(const QString& path) {
    struct stat status {};
    ::stat(Encoded(path).constData(), &status);
    return status.st_ino;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// What changing the permissions of the file answers.
QString ModeChange(const QString& path) {
    const FileDescriptor file(::open(Encoded(path).constData(), O_WRONLY));
    if (!file.IsOpen()) return "open: " + SystemReason(errno);
    return ::fchmod(file.Get(), 0644) == 0 ? QString("done") : SystemReason(errno);
}

// Saves over an existing file: what the mode change answers there, then the
// save's failure, or that it was saved; whether a new file took the old one's
// place, what the file holds, and the folder's files.
QString SaveOver(const QString& folder) {
    const QString path = folder + "/maze.png";
    QFile old(path);
    if (!old.open(QIODevice::WriteOnly) || old.write("last week's maze") != 16) {
        return "no old file: " + old.errorString();
    }
    old.close();
    const ino_t before = InodeOf(path);
    QString answer = "mode change: " + ModeChange(path) + '\n';
    try {
        WriteFileAtomically(path, QByteArray("this week's maze"));
        answer += "saved\n";
    } catch (const RuntimeException& failure) {
        answer += failure.Message() + '\n';
    }
    answer += InodeOf(path) != before ? "replaced\n" : "not replaced\n";
    return answer + ReadAll(path) + '\n' +
           QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ');
}

QString Saved(const QString& modeChange) {
    return "mode change: " + modeChange + "\nsaved\nreplaced\nthis week's maze\nmaze.png";
}

// A FAT image, mounted in a child process of root's through fusefat, in a
// mount namespace of that child's own.
class FatThroughFuse : public testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root may mount a FAT image through FUSE";
        const FileDescriptor fuse(::open("/dev/fuse", O_RDWR | O_CLOEXEC));
        if (!fuse.IsOpen()) GTEST_SKIP() << "no FUSE here: /dev/fuse: " << std::strerror(errno);
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("mounted"));
        QFile image(Image());
        ASSERT_TRUE(image.open(QIODevice::WriteOnly) && image.resize(4 << 20));
        image.close();
        ASSERT_EQ(RunProgram({"/sbin/mkfs.fat", Image()}).toStdString(), "");
    }
    QString Image() const { return folder_.filePath("fat.img"); }
    QString Mounted() const { return folder_.filePath("mounted"); }

    // Runs `work` on the mounted file system and unmounts it again.
    QString OnTheMount(const std::function<QString(const QString&)>& work) const {
        return InChildProcess([&] {
            if (const QString failed = EnterPrivateMountNamespace(); !failed.isEmpty()) {
                return failed;
            }
            if (const QString failed =
                    RunProgram({"/usr/bin/fusefat", "-o", "rw+", Image(), Mounted()});
                !failed.isEmpty()) {
                return failed;
            }
            const QString answer = work(Mounted());
            // Unmounted, the file system's program ends.
            if (::umount2(Encoded(Mounted()).constData(), 0) != 0) {
                ::umount2(Encoded(Mounted()).constData(), MNT_DETACH);
            }
            return answer;
        });
    }

    QTemporaryDir folder_;
};

TEST_F(FatThroughFuse, AFileIsReplacedThoughThePermissionsCantBeSet) {
    // The file system's own answer to a mode change, and a kernel FAT
    // mount's, given at the call.
    const struct {
        const char* name;
        std::optional<int> refusal;
        int answer;
    } cases[] = {{"FUSE's answer", std::nullopt, ENOSYS},
                 {"a kernel FAT mount's answer", EPERM, EPERM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString answer = OnTheMount([&](const QString& folder) {
            std::optional<RefusedCall> refused;
            if (c.refusal) refused.emplace(RefusedCall::Call::kModeChange, *c.refusal);
            return SaveOver(folder);
        });
        EXPECT_EQ(answer.toStdString(), Saved(SystemReason(c.answer)).toStdString());
    }
}

}  // namespace

}  // namespace platform
