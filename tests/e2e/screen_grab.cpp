// SPDX-License-Identifier: MIT
// Saves what the X display shows (its root window) as a binary PPM, so the
// end-to-end tests can read the program's picture back pixel by pixel.
//
// Usage: screen_grab <file.ppm>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <vector>

namespace {

// One 8-bit channel of a pixel, whatever the visual's mask for it.
unsigned char channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long maximum = mask >> std::countr_zero(mask);
    return static_cast<unsigned char>((value * 255 + maximum / 2) / maximum);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_grab <file.ppm>\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_grab: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage *image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "screen_grab: the screen could not be read\n");
        XCloseDisplay(display);
        return 1;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(channel(pixel, image->red_mask));
            rgb.push_back(channel(pixel, image->green_mask));
            rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    const int width = image->width;
    const int height = image->height;
    XDestroyImage(image);
    XCloseDisplay(display);

    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const bool isWritten = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    if (std::fclose(file) != 0 || !isWritten) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
