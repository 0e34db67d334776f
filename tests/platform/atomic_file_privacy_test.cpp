// What a save shows of itself before it is whole: over a private file, no new
// file in its folder is ever readable by others, and a save killed while it
// writes leaves nothing behind.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/atomic_file.h"
#include "support/platform/created_files_trace.h"
#include "support/platform/page_printed_to_file.h"

namespace platform {

namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t PermissionsOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Writes in pieces, as the picture encoders do.
void SavePicture(const QString& path) {
    const QByteArray bytes(300000, 'p');
    WriteFileAtomically(path, [&](QIODevice& device) {
        for (qsizetype at = 0; at < bytes.size(); at += 4096) device.write(bytes.mid(at, 4096));
    });
}

struct PrivateSave {
    const char* name;
    void (*save)(const QString&);
    // As on file systems that have no unnamed files.
    bool unnamedFilesRefused;
};

void PrintTo(const PrivateSave& save, std::ostream* os) {
    *os << save.name;
}

class SaveOverAPrivateFile : public testing::TestWithParam<PrivateSave> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's maze");
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), kPrivate), 0);
    }
    QString Target() const { return folder_.filePath("maze.png"); }

    QTemporaryDir folder_;
};

TEST_P(SaveOverAPrivateFile, NothingItMakesIsEverOpenToOthers) {
    std::vector<CreatedFile> created;
    {
        const CreatedFilesTrace trace(folder_.path(), GetParam().unnamedFilesRefused);
        GetParam().save(Target());
        created = trace.Files();
    }
    ASSERT_FALSE(created.empty()) << "the save made no file that the trace saw";
    bool named = false;
    bool unnamed = false;
    for (const CreatedFile& file : created) {
        named = named || !file.name.isEmpty();
        unnamed = unnamed || file.name.isEmpty();
        EXPECT_EQ(file.permissions & ~kPrivate, 0u)
            << (file.name.isEmpty() ? QString("an unnamed file") : file.name).toStdString()
            << " was made with permissions " << std::oct << file.permissions;
    }
    // The road the file system allows was the one taken.
    if (GetParam().unnamedFilesRefused) {
        EXPECT_TRUE(named) << "no file of its own was named";
        EXPECT_FALSE(unnamed) << "an unnamed file was made where none may be";
    } else {
        EXPECT_TRUE(unnamed) << "no unnamed file was made";
    }
    EXPECT_EQ(PermissionsOf(Target()), kPrivate);
    EXPECT_NE(ReadAll(Target()), "last week's maze");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SaveOverAPrivateFile,
    testing::Values(PrivateSave{"Picture", SavePicture, false},
                    PrivateSave{"PictureWithoutUnnamedFiles", SavePicture, true},
                    PrivateSave{"PrintToFile", PrintPageToFile, false},
                    PrivateSave{"PrintToFileWithoutUnnamedFiles", PrintPageToFile, true}),
    [](const testing::TestParamInfo<PrivateSave>& info) { return std::string(info.param.name); });

// A save whose writer blocks half way, killed there as a crash or a power
// cut ends it, leaves the old file and nothing beside it.
TEST(KilledSave, LeavesNothingBesideTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("maze.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's maze");
    old.close();

    int writing[2];
    ASSERT_EQ(::pipe(writing), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(writing[0]);
        WriteFileAtomically(path, [&](QIODevice& device) {
            device.write(QByteArray(1 << 20, 'p'));
            // Half of it is written: the parent may kill now.
            [[maybe_unused]] const ssize_t told = ::write(writing[1], "w", 1);
            for (;;) ::pause();
        });
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(writing[1]);
    char told = 0;
    const ssize_t heard = ::read(writing[0], &told, 1);
    ::close(writing[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_EQ(heard, 1) << "the save ended before it was half written";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.png"});
    EXPECT_EQ(ReadAll(path), "last week's maze");
}

}  // namespace

}  // namespace platform
