/*
 * Starts the program under test and helper commands with posix_spawn. StartedProgram creates a
 * fresh temporary folder, starts the executable in it with the given variables ahead of the
 * inherited environment, and on destruction sends SIGTERM, then SIGKILL if the program has not
 * ended within 10 seconds, and removes the folder. RunToEnd starts a command and waits for its
 * exit status.
 */
#include "started_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

// The pointers point into the strings and end with null as argv and envp require, so they stay
// valid only while the vector is neither resized nor destroyed.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawned rather than forked: the bus library runs threads of its own.
pid_t Spawn(std::vector<std::string> command, std::vector<std::string> environment,
            const std::filesystem::path& folder) {
    // The given variables come before every inherited one.
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The directory change happens only in the child.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> arguments = Pointers(command);
    std::vector<char*> variables = Pointers(environment);
    pid_t process = -1;
    // posix_spawn takes the first word as a path and does not search PATH.
    if (posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(),
                    variables.data()) != 0) {
        process = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

// Whether the process ended within the time, collecting it if it did.
bool EndedWithin(pid_t process, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // waitpid returns 0 while the process runs; an exit or an error ends the loop.
    while (::waitpid(process, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& executable,
                               const std::vector<std::string>& environment) {
    std::string pattern = (std::filesystem::temp_directory_path() / "program-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; if it fails, nothing is started.
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    process_ = Spawn({executable}, environment, folder_);
}

StartedProgram::~StartedProgram() {
    if (process_ > 0) {
        ::kill(process_, SIGTERM);
        if (!EndedWithin(process_, std::chrono::seconds(10))) {
            ::kill(process_, SIGKILL);
            ::waitpid(process_, nullptr, 0);
        }
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

int RunToEnd(const std::vector<std::string>& command) {
    const pid_t process = Spawn(command, {}, {});
    int status = 0;
    // A failed spawn, a failed wait or an end by signal all give -1.
    if (process < 0 || ::waitpid(process, &status, 0) != process || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
