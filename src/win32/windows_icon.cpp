// SPDX-License-Identifier: MIT
// Writes the program's icon as a Windows icon file: the one 32 x 32 design of
// the compiled-in XPM, in 16 colours (4 bits a pixel), opaque. Built for and
// run on the build machine, so the XPM stays the one source of the icon.
//
//   windows_icon OUTPUT.ico
#include "ui/mainicon.xpm"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Side = 32;
constexpr int PaletteSize = 16;

void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char> &out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "windows_icon: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argumentCount, char *arguments[])
{
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: windows_icon OUTPUT.ico\n");
        return 2;
    }
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (std::sscanf(mainicon[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4
        || width != Side || height != Side || perPixel != 1 || colours > PaletteSize)
        fail("the icon is not 32 x 32 in at most 16 colours, one character a pixel");

    // Each colour line reads "<char> c #RRGGBB".
    std::map<char, int> index;
    std::array<std::uint32_t, PaletteSize> palette {};
    for (int i = 0; i < colours; ++i) {
        const char *line = mainicon[1 + i];
        unsigned rgb = 0;
        if (std::strlen(line) < 5 || std::sscanf(line + 1, " c #%6x", &rgb) != 1)
            fail("a colour is not given as #RRGGBB");
        index[line[0]] = i;
        palette[static_cast<std::size_t>(i)] = rgb;
    }

    // The image: a bitmap header of twice the height (colour bits, then the
    // transparency mask), the palette as blue, green, red, 0, the rows of
    // colour indices bottom up, two pixels a byte, then the all-opaque mask,
    // one bit a pixel, its rows padded to four bytes.
    std::vector<unsigned char> image;
    put32(image, 40);
    put32(image, Side);
    put32(image, Side * 2);
    put16(image, 1);
    put16(image, 4);
    put32(image, 0);
    const std::uint32_t colourBytes = Side * Side / 2;
    const std::uint32_t maskBytes = Side * 4;
    put32(image, colourBytes + maskBytes);
    for (int i = 0; i < 4; ++i)
        put32(image, 0);
    for (std::uint32_t rgb : palette)
        put32(image, rgb & 0xFFFFFF);
    for (int y = Side - 1; y >= 0; --y) {
        const char *row = mainicon[1 + colours + y];
        if (std::strlen(row) != Side)
            fail("a row is not 32 pixels long");
        for (int x = 0; x < Side; x += 2) {
            const auto high = index.find(row[x]);
            const auto low = index.find(row[x + 1]);
            if (high == index.end() || low == index.end())
                fail("a pixel has no colour");
            image.push_back(static_cast<unsigned char>(high->second << 4 | low->second));
        }
    }
    image.insert(image.end(), maskBytes, 0);

    // The file: its header, one directory entry, the image.
    std::vector<unsigned char> file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file.push_back(Side);
    file.push_back(Side);
    file.push_back(PaletteSize);
    file.push_back(0);
    put16(file, 1);
    put16(file, 4);
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, 6 + 16);
    file.insert(file.end(), image.begin(), image.end());

    std::FILE *out = std::fopen(arguments[1], "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size()
        || std::fclose(out) != 0)
        fail("the icon could not be written");
    return 0;
}
