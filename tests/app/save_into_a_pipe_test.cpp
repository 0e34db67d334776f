// A save into a named pipe, in the real program started by its own main:
// with nobody reading, it is refused at once; with a reader that goes away
// part way, the write fails and is reported. Either way the program keeps
// running and the pipe stays a pipe.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "platform/files/file_descriptor.h"

namespace {

// Runs in the child between fork and exec: the signal as a freshly started
// shell leaves it.
void StartWithTheDefaultBrokenPipeSignal() {
    signal(SIGPIPE, SIG_DFL);
}

class SaveIntoAPipe : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe()).constData(), 0644), 0);
        program_.setChildProcessModifier(StartWithTheDefaultBrokenPipeSignal);
        program_.setProcessChannelMode(QProcess::SeparateChannels);
    }
    QString Pipe() const { return folder_.filePath("maze.png"); }
    void StartSaving() { program_.start(VEKMAZE_ONE_SAVE_PROGRAM, {"btnSavePNG", Pipe()}); }
    // Waits for the program to end, which only a program that hangs fails
    // to do, and checks that it ended by itself and said what `expected` says.
    void ExpectItEndedSaying(const QString& expected) {
        ASSERT_TRUE(program_.waitForFinished(120000)) << "the program did not end";
        const QString errors = QString::fromLocal8Bit(program_.readAllStandardError());
        ASSERT_EQ(program_.exitStatus(), QProcess::NormalExit)
            << "the program was ended by signal " << program_.exitCode() << "\n"
            << errors.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(QString::fromUtf8(program_.readAllStandardOutput()).toStdString(),
                  expected.toStdString());
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(Pipe()).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
    QString Reported(const QString& reason) const {
        return QString(
                   "message box \"Vek Maze\": Error saving PNG: Could not write \"%1\": %2\n"
                   "status line: Maze save as PNG failed!\n")
            .arg(Pipe(), reason);
    }

    QTemporaryDir folder_;
    QProcess program_;
};

TEST_F(SaveIntoAPipe, WithNobodyReadingIsRefusedAtOnce) {
    StartSaving();
    ExpectItEndedSaying(Reported("No program is reading from the pipe"));
}

TEST_F(SaveIntoAPipe, WhoseReaderGoesAwayPartWayFailsWithTheSystemsReason) {
    platform::FileDescriptor reader(
        ::open(QFile::encodeName(Pipe()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader.IsOpen());
    // The smallest pipe the system makes: the picture can't fit in it, so the
    // program is still writing when the reader goes.
    ASSERT_GT(::fcntl(reader.Get(), F_SETPIPE_SZ, 4096), 0);
    StartSaving();
    pollfd arrival{reader.Get(), POLLIN, 0};
    ASSERT_EQ(::poll(&arrival, 1, 120000), 1) << "nothing came down the pipe";
    char first = 0;
    ASSERT_EQ(::read(reader.Get(), &first, 1), 1);
    reader.Close();
    ExpectItEndedSaying(Reported(QString::fromLocal8Bit(std::strerror(EPIPE))));
}

}  // namespace
