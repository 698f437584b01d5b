/*
 * Runs a shell command as a child whose input, output and errors are files in a temporary folder,
 * so it never blocks on a full pipe. Finish and Terminate share the wait, and later calls return
 * the kept status.
 */
#include "tools/playtest/device/Process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/desktop/DiskFiles.h"

Process::Process(const std::string& command, const std::string& input) {
    const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    // With exec a simple command takes the shell's place, so that _id and the signal are its own.
    const std::string script =
        fmt::format("PATH='{0}':$PATH; cd '{1}'; exec env {2} <in >out 2>errors", programs, _streams.Path(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (!DiskFiles(_streams.Path()).Write("in", input) ||
        posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

Process::~Process() {
    Terminate();
}

int Process::Finish() {
    int status = 0;
    // Clearing _id keeps a later call from waiting again or signalling an id that the system has
    // reused.
    if (_id != 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0 && WIFEXITED(status)) _status = WEXITSTATUS(status);
    return _status;
}

int Process::Terminate() {
    if (_id != 0) kill(_id, SIGTERM);
    return Finish();
}

std::string Process::Output() const {
    return DiskFiles(_streams.Path()).Read("out").value_or("");
}

std::string Process::Errors() const {
    return DiskFiles(_streams.Path()).Read("errors").value_or("");
}
