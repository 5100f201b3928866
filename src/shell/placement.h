// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// Screen positions and sizes in pixels, x to the right and y downward. A
// screen of a desktop with several need not start at (0, 0).
struct ScreenPoint
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};

struct ScreenSize
{
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const ScreenSize &, const ScreenSize &) = default;
};

struct ScreenRect
{
    ScreenPoint origin;
    ScreenSize size;

    friend constexpr bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// The window manager's frame around a client area, in pixels on each side.
struct FrameMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame position, relative to the screen's origin, that centres a
// window of this outer size on a screen of this size; never above or left
// of the origin, so a window larger than the screen keeps its title bar and
// left edge on it. Halves are truncated.
ScreenPoint CentredFramePosition(ScreenSize screen, ScreenSize outer);

// The client area, in screen coordinates, of a window of this client size
// whose frame, of these margins, stands centred on the screen.
ScreenRect CentredClientGeometry(ScreenRect screen, ScreenSize client, FrameMargins frame);

// What a window manager was seen doing with a window asked to stand at one
// place: the frame it gave it, and how far from the asked place it put the
// client area. Most put the client where it was asked; some move it by a
// fixed amount, and some give a window another frame than they announced.
struct ObservedPlacement
{
    FrameMargins frame;
    ScreenPoint displacement;
};

// Where to ask for a client area of this size so that, if the window manager
// does again what it was seen doing, the frame stands centred on the screen.
ScreenPoint CentringRequest(ScreenRect screen, ScreenSize client, ObservedPlacement seen);

} // namespace rozvinka
