/*
 * Runs a program with its standard output tied to a pipe, reads the pipe until it closes, and then
 * collects the exit status.
 */
#include "voice/program.hpp"

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace resources {
namespace {

/// Returns 0 or an error number.
int start(pid_t& child, std::vector<std::string>& command, int output)
{
    std::vector<char*> arguments;
    for (auto& argument : command)
        arguments.push_back(argument.data());
    // The list must end with a null pointer; the others point into `command`, which must stay
    // unchanged until the program is started.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the program keeps it as its output.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int descriptor)
{
    std::string content;
    std::array<char, 16384> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        content.append(buffer.data(), count);
    return content;
}

} // namespace

std::string outputOf(std::vector<std::string> command)
{
    // Close-on-exec, or a program that another thread starts would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    const auto [readEnd, writeEnd] = ends;

    pid_t child = 0;
    const int error = start(child, command, writeEnd);
    // While this process holds a write end too, reading would never reach the end.
    close(writeEnd);
    // Reading comes before waiting, because a program that fills the pipe blocks until someone
    // reads and would never exit.
    std::string output = readToEnd(readEnd);
    close(readEnd);
    // Checked only now, so that both ends are closed before the throw.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    // A status of 0 means a normal exit with code 0; a signal gives another value.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command.front() + " failed");
    return output;
}

} // namespace resources
