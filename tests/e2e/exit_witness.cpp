// SPDX-License-Identifier: MIT
// Preloaded into the program by the exit tests: tells whether the process
// ended through the C library's normal teardown (exit, return from main),
// which runs this object's destructor, or left at once (_Exit), which runs
// none. The destructor writes one line to the file named by EXIT_WITNESS.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

struct Witness
{
    ~Witness()
    {
        const char *path = std::getenv("EXIT_WITNESS");
        if (!path)
            return;
        const int file = open(path, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (file < 0)
            return;
        static constexpr char line[] = "torn down\n";
        [[maybe_unused]] const ssize_t written = write(file, line, sizeof line - 1);
        close(file);
    }
} witness;

} // namespace
