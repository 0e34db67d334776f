#include "platform/files/print_into_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPrinter>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/files/file_descriptor.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

// Everything that comes down the pipe until every writer has closed it.
QByteArray ReadToTheEnd(int descriptor) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, count);
        } else if (count == 0 || errno != EINTR) {
            return bytes;
        }
    }
}

// The printer's output goes down the pipe for as long as this lives, and all
// of it has been read once this has gone.
class CaughtOutput {
  public:
    CaughtOutput(QPrinter& printer, QByteArray& caught, FileDescriptor& readEnd,
                 FileDescriptor& writeEnd)
        : printer_(printer), file_(printer.outputFileName()), writeEnd_(writeEnd) {
        reader_ = std::thread([&caught, &readEnd] { caught = ReadToTheEnd(readEnd.Get()); });
        // The printer opens its output by name, and this name opens the pipe.
        printer_.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(writeEnd.Get()));
    }
    ~CaughtOutput() {
        printer_.setOutputFileName(file_);
        // The printer closed its own end when its painter ended; with this one
        // gone too, the reader sees the end of what was written.
        writeEnd_.Close();
        reader_.join();
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;

  private:
    QPrinter& printer_;
    const QString file_;
    FileDescriptor& writeEnd_;
    std::thread reader_;
};

}  // namespace

QByteArray PrintIntoMemory(QPrinter& printer, const std::function<void(QPrinter&)>& print) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw RuntimeException(QStringLiteral("The page could not be printed: ") +
                               QString::fromLocal8Bit(std::strerror(errno)));
    }
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    QByteArray caught;
    {
        const CaughtOutput output(printer, caught, readEnd, writeEnd);
        print(printer);
    }
    return caught;
}

}  // namespace platform
