// Runs a test and makes sure that everything the test started ends with it:
// window managers, X servers, buses, helpers, whatever they forked in turn.
//
//   session_keeper GRACE_SECONDS COMMAND [ARGUMENT...]
//
// The keeper is a child subreaper (PR_SET_CHILD_SUBREAPER): a process that
// the test left behind, once its parent is gone, becomes the keeper's child
// instead of init's, so none can slip away. When the command ends, the
// processes still below the keeper have GRACE_SECONDS to end on their own
// (they were usually signalled by the test's teardown a moment before);
// what stays after that is killed with its whole tree, named on standard
// output as a failure, and the keeper exits with 1. Otherwise the exit
// status is the command's. TERM, INT and HUP to the keeper go to the
// command.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t commandPid = 0;

void forwardSignal(int signalNumber)
{
    if (commandPid > 0)
        kill(commandPid, signalNumber);
}

struct ProcessEntry
{
    pid_t parent = 0;
    std::string name;
    bool ended = false; // a zombie, waiting for its parent to collect it
};

// Every process's parent, name and state, from /proc.
std::map<pid_t, ProcessEntry> readProcessTable()
{
    std::map<pid_t, ProcessEntry> table;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        pid_t pid = 0;
        const auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (parseError != std::errc() || end != name.data() + name.size())
            continue;
        std::ifstream status(entry.path() / "status");
        ProcessEntry process;
        bool hasParent = false;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("Name:"))
                process.name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.starts_with("State:"))
                process.ended = line.find("Z (zombie)") != std::string::npos;
            else if (line.starts_with("PPid:")) {
                process.parent = static_cast<pid_t>(std::atol(line.c_str() + 5));
                hasParent = true;
            }
        }
        if (hasParent)
            table.emplace(pid, process);
    }
    return table;
}

// The processes below this one that have not ended, zombies left aside.
std::map<pid_t, std::string> descendants()
{
    const auto table = readProcessTable();
    std::map<pid_t, std::string> found;
    const pid_t self = getpid();
    for (const auto &[pid, process] : table) {
        pid_t ancestor = process.parent;
        for (int depth = 0; ancestor > 1 && ancestor != self && depth < 1000; ++depth) {
            const auto parent = table.find(ancestor);
            ancestor = parent == table.end() ? 0 : parent->second.parent;
        }
        if (ancestor == self && !process.ended)
            found.emplace(pid, process.name);
    }
    return found;
}

// Collects every ended child, without waiting for the others.
void reapChildren()
{
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: session_keeper GRACE_SECONDS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const double graceSeconds = std::strtod(argv[1], nullptr);
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("session_keeper: PR_SET_CHILD_SUBREAPER");
        return 2;
    }
    const pid_t command = fork();
    if (command < 0) {
        std::perror("session_keeper: fork");
        return 2;
    }
    if (command == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "session_keeper: %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    commandPid = command;
    for (const int signalNumber : { SIGTERM, SIGINT, SIGHUP })
        std::signal(signalNumber, forwardSignal);

    int commandStatus = -1;
    for (;;) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid == command) {
            commandStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (pid < 0 && errno != EINTR)
            break;
    }
    commandPid = 0;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(graceSeconds));
    auto left = descendants();
    while (!left.empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reapChildren();
        left = descendants();
    }
    if (left.empty())
        return commandStatus;

    std::printf("FAIL: still running %g s after the test ended, and killed:", graceSeconds);
    for (const auto &[pid, name] : left)
        std::printf(" %s (%d)", name.c_str(), static_cast<int>(pid));
    std::printf("\n");
    std::fflush(stdout);
    // Kill until nothing is left: a process may fork while its tree is
    // being killed.
    while (!left.empty()) {
        for (const auto &[pid, name] : left)
            kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reapChildren();
        left = descendants();
    }
    return 1;
}
