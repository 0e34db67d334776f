#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

// Caps the size of any file this process writes, as `ulimit -f` does, so that
// a save runs out of room part way, as on a full disk, even for root. A write
// past the cap meets SIGXFSZ as the program's start-up left it. The cap is
// put back when it goes.
class ScopedFileSizeCap {
  public:
    explicit ScopedFileSizeCap(std::uint64_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeCap() { setrlimit(RLIMIT_FSIZE, &previous_); }
    ScopedFileSizeCap(const ScopedFileSizeCap&) = delete;
    ScopedFileSizeCap& operator=(const ScopedFileSizeCap&) = delete;

  private:
    rlimit previous_{};
};

// The cap for code tested apart from the program's start-up: writes past it
// fail instead of raising SIGXFSZ. Both are put back when it goes.
class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(std::uint64_t bytes)
        : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)), cap_(bytes) {}
    ~ScopedFileSizeLimit() { std::signal(SIGXFSZ, previousHandler_); }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  private:
    void (*previousHandler_)(int);
    ScopedFileSizeCap cap_;
};
