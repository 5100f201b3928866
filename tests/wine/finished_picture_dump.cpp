// SPDX-License-Identifier: MIT
// Writes the finished picture of d : r as a binary PPM, for the end-to-end
// test to compare with what the program shows on the screen. Built with the
// program, so under Wine it draws with the same core.
//
//   finished_picture_dump D R OUTPUT.ppm
#include "finished_picture.h"

#include <cstdio>
#include <fstream>

int main(int argumentCount, char *arguments[])
{
    if (argumentCount != 4) {
        std::fprintf(stderr, "usage: finished_picture_dump D R OUTPUT.ppm\n");
        return 2;
    }
    const auto picture = rozvinka::testing::FinishedPicture(arguments[1], arguments[2]);
    if (!picture) {
        std::fprintf(stderr, "finished_picture_dump: OK does not accept %s : %s\n", arguments[1],
            arguments[2]);
        return 1;
    }
    std::ofstream out(arguments[3], std::ios::binary);
    out << "P6\n" << picture->width() << ' ' << picture->height() << "\n255\n";
    for (std::int32_t y = 0; y < picture->height(); ++y)
        for (std::int32_t x = 0; x < picture->width(); ++x) {
            const std::uint32_t rgb = picture->pixel(x, y).rgb;
            const char bytes[] = { static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                static_cast<char>(rgb) };
            out.write(bytes, sizeof bytes);
        }
    return out.good() ? 0 : 1;
}
