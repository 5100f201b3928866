// SPDX-License-Identifier: MIT
#include "picture/lazy_picture.h"
#include "picture/picture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

using testing::BoundsOf;
using testing::CountOf;
using testing::Render;

TEST(PictureTest, IsCreatedWhiteWithTheDefaultDrawingState)
{
    const Picture picture(3, 2);
    EXPECT_EQ(Render(picture), "...\n...\n");
    EXPECT_EQ(picture.currentPenColor(), Black);
    EXPECT_EQ(picture.currentPenWidth(), 1);
    EXPECT_EQ(picture.currentBrushColor(), White);
    // Three pixels of four bytes each, with no padding after them.
    EXPECT_EQ(picture.bytesPerLine(), 12);
    EXPECT_EQ(picture.bits()[0], 0xFFFFFFFFu); // Format_RGB32 word of white
}

TEST(PictureTest, ColoursAreStoredAsRgb32Words)
{
    Picture picture(5, 1);
    const Color colours[] = { White, Red, Yellow, Blue, Black };
    // The top byte is 0xFF in every word, the low three are red, green and blue.
    const std::uint32_t words[] = { 0xFFFFFFFF, 0xFFFF0000, 0xFFFFFF00, 0xFF0000FF, 0xFF000000 };
    for (int x = 0; x < 5; ++x) {
        picture.setBrushColor(colours[x]);
        // One column per colour in row 0, so the word index below equals x.
        picture.fillRect(x, 0, x + 1, 1);
        EXPECT_EQ(picture.bits()[x], words[x]);
    }
}

struct LineCase
{
    const char *name;
    PixelPoint from;
    PixelPoint to;
    int penWidth;
    const char *expected; // 7 x 5 picture
};

// A thin line leaves its end point out. A pen of width 2 covers two columns and two rows at each
// step, the point's own and the one before it: the dot at (3, 2) fills columns 2 and 3, rows 1 and
// 2. That is why the wide line along row 5, just below the picture, still paints row 4. In the
// shallow line y is x / 3 rounded to the nearest row, so column 2 (0.67) is already in row 1.
const LineCase lineCases[] = {
    { "RightwardLeavesEndFree", { 1, 2 }, { 5, 2 }, 1,
        ".......\n.......\n.####..\n.......\n.......\n" },
    { "LeftwardLeavesEndFree", { 5, 2 }, { 1, 2 }, 1,
        ".......\n.......\n..####.\n.......\n.......\n" },
    { "UpwardLeavesEndFree", { 3, 4 }, { 3, 0 }, 1,
        ".......\n...#...\n...#...\n...#...\n...#...\n" },
    { "DiagonalLeavesEndFree", { 0, 0 }, { 4, 4 }, 1,
        "#......\n.#.....\n..#....\n...#...\n.......\n" },
    { "ShallowRoundsHalfUp", { 0, 0 }, { 6, 2 }, 1,
        "##.....\n..###..\n.....#.\n.......\n.......\n" },
    { "ZeroLengthThinDrawsNothing", { 3, 2 }, { 3, 2 }, 1,
        ".......\n.......\n.......\n.......\n.......\n" },
    { "WideCoversEndPoint", { 2, 2 }, { 5, 2 }, 2,
        ".......\n.#####.\n.#####.\n.......\n.......\n" },
    { "WideVertical", { 3, 4 }, { 3, 1 }, 2, "..##...\n..##...\n..##...\n..##...\n..##...\n" },
    { "ZeroLengthWideLeavesADot", { 3, 2 }, { 3, 2 }, 2,
        ".......\n..##...\n..##...\n.......\n.......\n" },
    { "ClippedAtTheLeftEdge", { -3, 1 }, { 3, 1 }, 1,
        ".......\n###....\n.......\n.......\n.......\n" },
    { "EntirelyOutside", { -10, -1 }, { 20, -1 }, 1,
        ".......\n.......\n.......\n.......\n.......\n" },
    { "WideJustOutsideTouchesTheEdge", { 0, 5 }, { 6, 5 }, 2,
        ".......\n.......\n.......\n.......\n#######\n" },
};

class LineToTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LineToTest, CoversExactlyTheseSteps)
{
    const LineCase &c = GetParam();
    Picture picture(7, 5);
    picture.setPenWidth(c.penWidth);
    picture.moveTo(c.from.x, c.from.y);
    picture.lineTo(c.to.x, c.to.y);
    EXPECT_EQ(Render(picture), c.expected);
    // The position moves to the end point even if that pixel was left out or lies off the picture,
    // so the next lineTo continues from there.
    EXPECT_EQ(picture.position(), c.to);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, LineToTest, ::testing::ValuesIn(lineCases),
    [](const auto &row) { return std::string(row.param.name); });

// Clipping must not move a single pixel: a line drawn on a small picture equals
// the same line drawn on a large one, seen through a window of the small size.
TEST(LineToTest, ClippingKeepsThePixelsOfTheUnclippedLine)
{
    constexpr int big = 48;
    // The small picture shows columns and rows 16 to 31 of the big one, its middle third. Of the
    // starts, (24, 24) and (17, 30) lie inside that window, the other two outside, so lines are
    // clipped at one end, at both, or miss it.
    constexpr int offset = 16;
    constexpr int small = 16;
    const PixelPoint starts[] = { { 24, 24 }, { 2, 5 }, { 45, 40 }, { 17, 30 } };
    for (int width : { 1, 2, 3 }) {
        for (PixelPoint start : starts) {
            for (int k = 0; k < 4 * big; ++k) {
                // Every point of the big picture's border ring.
                const int side = k / big;
                // For example, k = 100 gives side 2 and along 4, the point (4, 47) on the bottom
                // edge. Corners come up twice, which does no harm.
                const int along = k % big;
                const PixelPoint end = side == 0 ? PixelPoint { along, 0 }
                    : side == 1                  ? PixelPoint { big - 1, along }
                    : side == 2                  ? PixelPoint { along, big - 1 }
                                                 : PixelPoint { 0, along };
                Picture whole(big, big);
                Picture window(small, small);
                for (Picture *p : { &whole, &window }) {
                    // Shifting both ends by 16 moves the origin only; the slope and rounding must
                    // stay the same, so pixel (x, y) here is (x + 16, y + 16) in the whole
                    // picture.
                    const int shift = p == &whole ? 0 : offset;
                    p->setPenWidth(width);
                    p->moveTo(start.x - shift, start.y - shift);
                    p->lineTo(end.x - shift, end.y - shift);
                }
                for (int y = 0; y < small; ++y)
                    for (int x = 0; x < small; ++x)
                        ASSERT_EQ(window.pixel(x, y), whole.pixel(x + offset, y + offset))
                            << "width " << width << " from (" << start.x << ", " << start.y
                            << ") to (" << end.x << ", " << end.y << ") at (" << x << ", " << y
                            << ")";
            }
        }
    }
}

TEST(LineToTest, EndsAtTheLimitsOfThirtyTwoBits)
{
    // The ends are 2^32 - 1 apart, more than 32 bits can hold as a signed difference, so the
    // stepping and clipping need wider arithmetic. Walking the line pixel by pixel would also take
    // billions of steps.
    Picture picture(16, 16);
    picture.moveTo(INT32_MIN, INT32_MIN);
    picture.lineTo(INT32_MAX, INT32_MAX);
    // The exact diagonal passes through the picture's own diagonal.
    EXPECT_EQ(CountOf(picture, Black), 16);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(picture.pixel(k, k), Black);

    Picture row(16, 16);
    row.setPenWidth(2);
    row.moveTo(INT32_MAX, 5);
    const PixelRect changed = row.lineTo(INT32_MIN, 5);
    // Row 5 with a pen of width 2 covers rows 4 and 5 over all 16 columns, hence 32 pixels.
    EXPECT_EQ(changed, (PixelRect { 0, 4, 16, 6 }));
    EXPECT_EQ(CountOf(row, Black), 32);

    Picture miss(16, 16);
    miss.moveTo(INT32_MIN, INT32_MAX);
    // This line stays in the last two rows of the 32-bit range; any wrap-around in the clipping
    // could bring it back into view.
    EXPECT_TRUE(miss.lineTo(INT32_MAX, INT32_MAX - 1).isEmpty());
}

TEST(LineToTest, ReportsOnlyThePixelsItChanged)
{
    Picture picture(10, 10);
    picture.setPenWidth(2);
    picture.moveTo(2, 3);
    // Points 2 to 6 with a pen of width 2 cover columns 1 to 6 and rows 2 to 3; right and bottom
    // of the rectangle are exclusive.
    EXPECT_EQ(picture.lineTo(6, 3), (PixelRect { 1, 2, 7, 4 }));
    // The same line again, and a dot on its end, change nothing.
    picture.moveTo(2, 3);
    EXPECT_TRUE(picture.lineTo(6, 3).isEmpty());
    // The position is already (6, 3), so this is a line of zero length, a dot of 2 x 2 pixels that
    // are black by now.
    EXPECT_TRUE(picture.lineTo(6, 3).isEmpty());
    // Moving changes nothing either; only the colour makes the difference.
    picture.setPenColor(Red);
    picture.moveTo(6, 3);
    EXPECT_EQ(picture.lineTo(6, 3), (PixelRect { 5, 2, 7, 4 }));
}

// A 5 x 6 box, as the start marker uses: columns 1 .. 5 and rows 1 .. 6 here.
TEST(EllipseTest, SmallEllipseOutlineAndFill)
{
    Picture picture(8, 8);
    picture.setBrushColor(Yellow);
    picture.setPenColor(Blue);
    // The horizontal corners are given right to left. Column 6 and row 7 are the exclusive sides
    // and stay white.
    picture.drawEllipse(6, 1, 1, 7);
    EXPECT_EQ(Render(picture),
        "........\n"
        "..BBB...\n"
        ".BBYBB..\n"
        ".BYYYB..\n"
        ".BYYYB..\n"
        ".BBYBB..\n"
        "..BBB...\n"
        "........\n");
}

TEST(EllipseTest, CornersInAnyOrderGiveTheSameBox)
{
    const std::array<std::array<int, 4>, 4> orders { { { 2, 3, 12, 9 }, { 12, 9, 2, 3 },
        { 12, 3, 2, 9 }, { 2, 9, 12, 3 } } };
    std::string first;
    for (const auto &c : orders) {
        Picture picture(14, 12);
        // Even with a pen of width 2 the bounds below equal the box: the outline thickens inwards,
        // not past the corners.
        picture.setPenWidth(2);
        picture.setPenColor(Red);
        const PixelRect changed = picture.drawEllipse(c[0], c[1], c[2], c[3]);
        // It touches all four sides of the box and leaves its right column and bottom row free.
        EXPECT_EQ(BoundsOf(picture, Red), (PixelRect { 2, 3, 12, 9 }));
        EXPECT_EQ(changed, (PixelRect { 2, 3, 12, 9 }));
        // The first order's rendering is the reference for the other three. A rendering is never
        // empty here, so it is stored once.
        if (first.empty())
            first = Render(picture);
        EXPECT_EQ(Render(picture), first);
    }
}

TEST(EllipseTest, EmptyBoxDrawsNothingAndKeepsThePosition)
{
    Picture picture(8, 8);
    picture.moveTo(1, 2);
    picture.setPenColor(Red);
    // One box has no width, the next no height. Neither leaves a dot, unlike a wide line of zero
    // length.
    EXPECT_TRUE(picture.drawEllipse(3, 3, 3, 7).isEmpty());
    EXPECT_TRUE(picture.drawEllipse(1, 5, 6, 5).isEmpty());
    EXPECT_EQ(CountOf(picture, White), 64);
    EXPECT_EQ(picture.position(), (PixelPoint { 1, 2 }));
}

TEST(EllipseTest, HugeBoxCostsOnlyItsVisibleRows)
{
    Picture picture(32, 32);
    picture.setPenColor(Red);
    picture.setBrushColor(Blue);
    // The middle of a box billions of pixels wide is all inside: brush only.
    picture.drawEllipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    EXPECT_EQ(CountOf(picture, Blue), 32 * 32);
    // Its left edge, seen around row 0, shows the outline.
    Picture edge(32, 32);
    edge.setPenColor(Red);
    // Row 0 is the middle of this box, where the ellipse reaches its leftmost column, 0. Its
    // radius is so large that the edge is practically vertical across the 32 rows. The white at
    // column 31 is the default brush filling the inside.
    edge.drawEllipse(0, -1000000000, 2000000000, 1000000000);
    EXPECT_EQ(edge.pixel(0, 0), Red);
    EXPECT_EQ(edge.pixel(31, 0), White);
}

TEST(FillRectTest, IsHalfOpenAndClipped)
{
    Picture picture(6, 4);
    picture.setBrushColor(Black);
    EXPECT_EQ(picture.fillRect(1, 1, 3, 3), (PixelRect { 1, 1, 3, 3 }));
    EXPECT_EQ(Render(picture), "......\n.##...\n.##...\n......\n");
    // Columns -100 onwards and rows 3 onwards are cut to the one row that exists, and the result
    // reports the cut rectangle, not the requested one.
    EXPECT_EQ(picture.fillRect(-100, 3, INT32_MAX, INT32_MAX), (PixelRect { 0, 3, 6, 4 }));
    EXPECT_TRUE(picture.fillRect(4, 0, 2, 2).isEmpty()); // reversed: nothing
    EXPECT_TRUE(picture.fillRect(1, 1, 3, 3).isEmpty()); // already black
    EXPECT_EQ(Render(picture), "......\n.##...\n.##...\n######\n");
}

TEST(LazyPictureTest, IsCreatedWhiteAtItsSizeByTheFirstUse)
{
    LazyPicture lazy(561, 577);
    EXPECT_EQ(lazy.existing(), nullptr);
    Picture &picture = lazy.get();
    EXPECT_EQ(picture.width(), 561);
    EXPECT_EQ(picture.height(), 577);
    EXPECT_EQ(lazy.existing(), &picture);
    // Later calls must hand out the same object; a new one would lose what was drawn and leave
    // earlier references dangling.
    EXPECT_EQ(&lazy.get(), &picture);
}

} // namespace
} // namespace rozvinka
