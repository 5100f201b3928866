// SPDX-License-Identifier: MIT
#include "shell/placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rozvinka {

void PrintTo(const ScreenRect &rect, std::ostream *out)
{
    *out << rect.size.width << " x " << rect.size.height << " at (" << rect.origin.x << ", "
         << rect.origin.y << ")";
}

namespace {

struct PlacementRow
{
    const char *name;
    ScreenRect screen;
    ScreenSize client;
    FrameMargins frame;
    ScreenRect expected;
};

// The main window's client and openbox's frame (1, 1, 1, 1 and a 24-pixel
// title bar), then a box's.
constexpr ScreenSize Client { 993, 661 };
constexpr FrameMargins Frame { 1, 24, 1, 1 };

const PlacementRow placementRows[] = {
    { "FullHd", { { 0, 0 }, { 1920, 1080 } }, Client, Frame, { { 463, 221 }, Client } },
    { "NoFrame", { { 0, 0 }, { 1920, 1080 } }, Client, {}, { { 463, 209 }, Client } },
    // Halves are truncated: 1280 - 995 = 285 leaves 142 on the left.
    { "OddRemainder", { { 0, 0 }, { 1280, 1024 } }, Client, Frame, { { 143, 193 }, Client } },
    // Screens of a desktop with several, not at (0, 0).
    { "SecondScreenRight", { { 1920, 0 }, { 1920, 1080 } }, Client, Frame,
        { { 2383, 221 }, Client } },
    { "ScreenLeftOfTheFirst", { { -1280, 0 }, { 1280, 1024 } }, Client, Frame,
        { { -1137, 193 }, Client } },
    { "ScreenAboveTheFirst", { { 0, -1080 }, { 1920, 1080 } }, Client, Frame,
        { { 463, -859 }, Client } },
    // Larger than the screen: the frame's top-left stays on it.
    { "SmallScreen", { { 0, 0 }, { 800, 600 } }, Client, Frame, { { 1, 24 }, Client } },
    { "SmallScreenElsewhere", { { 1920, 300 }, { 800, 600 } }, Client, Frame,
        { { 1921, 324 }, Client } },
    { "Box", { { 0, 0 }, { 1280, 1024 } }, { 180, 70 }, { 4, 22, 4, 4 },
        { { 550, 486 }, { 180, 70 } } },
};

void PrintTo(const PlacementRow &row, std::ostream *out) { *out << row.name; }

class PlacementTest : public ::testing::TestWithParam<PlacementRow>
{
};

TEST_P(PlacementTest, CentresTheFrameOnTheScreen)
{
    const PlacementRow &row = GetParam();
    EXPECT_EQ(CentredClientGeometry(row.screen, row.client, row.frame), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest, ::testing::ValuesIn(placementRows),
    [](const auto &row) { return std::string(row.param.name); });

TEST(PlacementTest, FramePositionNeverLeavesTheScreen)
{
    EXPECT_EQ(CentredFramePosition({ 1920, 1080 }, { 995, 686 }), (ScreenPoint { 462, 197 }));
    EXPECT_EQ(CentredFramePosition({ 3840, 1080 }, { 995, 686 }), (ScreenPoint { 1422, 197 }));
    EXPECT_EQ(CentredFramePosition({ 996, 687 }, { 995, 686 }), (ScreenPoint { 0, 0 }));
    EXPECT_EQ(CentredFramePosition({ 800, 600 }, { 995, 686 }), (ScreenPoint { 0, 0 }));
    EXPECT_EQ(CentredFramePosition({ 1000, 500 }, { 995, 686 }), (ScreenPoint { 2, 0 }));
}

// A box of 187 x 85 on a 1280 x 1024 screen, asked where the frame seen on
// an earlier box centres it: the window manager's displacement is taken off,
// so that the client, moved by it again, lands where the centred frame wants.
TEST(PlacementTest, CentringRequestUndoesWhatTheWindowManagerWasSeenDoing)
{
    const ScreenRect screen { { 0, 0 }, { 1280, 1024 } };
    const ScreenSize box { 187, 85 };
    // openbox: the client where it was asked, a 20-pixel title.
    EXPECT_EQ(
        CentringRequest(screen, box, { { 1, 20, 1, 1 }, { 0, 0 } }), (ScreenPoint { 546, 479 }));
    // fvwm: the client 9 pixels below where it was asked.
    EXPECT_EQ(
        CentringRequest(screen, box, { { 5, 23, 5, 5 }, { 0, 9 } }), (ScreenPoint { 546, 469 }));
    // A displacement left and up is given back to the right and down.
    EXPECT_EQ(
        CentringRequest(screen, box, { { 5, 23, 5, 5 }, { -3, -4 } }), (ScreenPoint { 549, 482 }));
    // A screen of a desktop with several, not at (0, 0).
    EXPECT_EQ(CentringRequest({ { 1280, 0 }, { 1280, 1024 } }, box, { { 4, 4, 0, 0 }, { 0, 0 } }),
        (ScreenPoint { 1828, 471 }));
}

} // namespace
} // namespace rozvinka
