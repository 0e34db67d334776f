// A save past the file-size limit of the shell that started the program, as
// `ulimit -f 8` sets it: the real program, started by its own main with the
// limit and with SIGXFSZ at its default, reports the failed write as any
// other, keeps running, and keeps the file that was there.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

namespace {

// 8 blocks of 1 KiB: less than any picture or document of the first maze;
// the smallest, its PDF, takes about 12.
constexpr rlim_t kLimit = 8 * 1024;

const QByteArray kOldFile = "the maze saved last week";

struct LimitedSave {
    const char* name;
    const char* button;
    const char* fileName;
    const char* status;
    // What the message box says after "Could not write <path>: ", or null
    // where a failed write shows on the status line alone.
    const char* failure;
};

void PrintTo(const LimitedSave& save, std::ostream* os) {
    *os << save.name;
}

const LimitedSave kSaves[] = {
    {"Png", "btnSavePNG", "Maze_40x40.png", "Maze save as PNG failed!", "Error saving PNG"},
    {"Jpeg", "btnSaveJPG", "Maze_40x40.jpg", "Maze save as JPG failed!", "Error saving JPG"},
    {"Pdf", "btnSavePDF", "Maze_40x40.pdf", "Maze save as PDF Failed!", nullptr},
};

// Runs in the child between fork and exec, so only async-signal-safe calls:
// the shell's limit, and the signal as a freshly started shell leaves it.
void StartAsUnderTheLimitedShell() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
    sigset_t fileSizeSignal;
    sigemptyset(&fileSizeSignal);
    sigaddset(&fileSizeSignal, SIGXFSZ);
    sigprocmask(SIG_UNBLOCK, &fileSizeSignal, nullptr);
}

class SavePastTheFileSizeLimit : public testing::TestWithParam<LimitedSave> {};

TEST_P(SavePastTheFileSizeLimit, KeepsTheProgramRunningAndTheOldFileAndSaysWhy) {
    const LimitedSave& save = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(save.fileName);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kOldFile);
    old.close();

    QProcess program;
    program.setChildProcessModifier(StartAsUnderTheLimitedShell);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(VEKMAZE_ONE_SAVE_PROGRAM, {save.button, path});
    // Only a program that hangs meets the deadline.
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end";

    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "the program was ended by signal " << program.exitCode() << "\n"
        << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    QStringList expected;
    if (save.failure) {
        expected << QString("message box \"Vek Maze\": %1: Could not write \"%2\": %3")
                        .arg(save.failure, path, QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    expected << QString("status line: ") + save.status;
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).toStdString(),
              expected.join('\n').toStdString() + '\n');
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), kOldFile);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{save.fileName});
}

INSTANTIATE_TEST_SUITE_P(Formats, SavePastTheFileSizeLimit, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<LimitedSave>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
