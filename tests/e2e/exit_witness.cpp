// SPDX-License-Identifier: MIT
// Preloaded into the program by the exit tests: tells whether the process
// ended through the C library's normal teardown (exit, return from main),
// which runs this object's destructor, or left at once (_Exit), which runs
// none. The destructor writes one line to the file named by EXIT_WITNESS.
//
// Only the process it was loaded into is witnessed. The name is taken out of
// the environment at load, so a program that the process starts (Qt's D-Bus
// client starts dbus-launch where no session bus runs) inherits the preload
// but no file to write, and a forked copy that exits is told by its process
// id.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct Witness
{
    Witness()
    {
        if (const char *path = std::getenv("EXIT_WITNESS")) {
            m_path = path;
            unsetenv("EXIT_WITNESS");
        }
    }
    ~Witness()
    {
        if (m_path.empty() || getpid() != m_process)
            return;
        const int file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (file < 0)
            return;
        static constexpr char line[] = "torn down\n";
        [[maybe_unused]] const ssize_t written = write(file, line, sizeof line - 1);
        close(file);
    }

    std::string m_path;
    pid_t m_process = getpid();
} witness;

} // namespace
