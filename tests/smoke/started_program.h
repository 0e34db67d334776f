#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A program started as the user's desktop would start it, with the extra
// environment given, in a new empty folder of its own; ended, and its
// folder removed, when this goes.
class StartedProgram {
  public:
    StartedProgram(const std::string& executable, const std::vector<std::string>& environment);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The process, or -1 if it could not be started.
    pid_t Process() const { return process_; }

  private:
    std::filesystem::path folder_;
    pid_t process_ = -1;
};

// Runs a helper program to its end; its exit status, or -1.
int RunToEnd(const std::vector<std::string>& command);
