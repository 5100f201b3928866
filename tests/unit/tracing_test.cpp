// SPDX-License-Identifier: MIT
#include "commands/new_input.h"
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "model/curve_point.h"
#include "model/tracing.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rozvinka {
namespace {

using testing::CountOf;

// Traces the curve one tick at a time into an off-screen picture, with no window or timer. Program
// joins the two things the commands share, the curve state and the lazily made picture: ok()
// accepts a ratio and draws its scene, and each tick() then adds one segment and moves the angle
// on by one until it reaches 360. The tests check which pixels turn black, the rectangle reported
// for repainting, and what a new ratio or a cleared input does to a curve under way.
constexpr int W = 561;
constexpr int H = 577;

// The program's shared state in small: the curve state and the image area's picture.
struct Program
{
    CurveState state;
    LazyPicture picture { W, H };

    // A failed ASSERT leaves only this method: the scene is not drawn, but the calling test goes
    // on.
    void ok(std::string_view d, std::string_view r)
    {
        ASSERT_EQ(AcceptParameters(state, d, r), ParameterOutcome::Accepted);
        DrawReferenceScene(picture.get(), state);
    }
    // Returns the rectangle that needs repainting, empty when the tick changed nothing.
    PixelRect tick() { return AdvanceTracing(state, picture); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }
    // The curve's point at angle t around the middle (280, 288). It uses the ratio now in the
    // state, so a point of an earlier curve has to be taken before the next ok().
    PixelPoint point(double t) const { return CurvePoint(state, t, W / 2, H / 2); }
    Color at(PixelPoint p) { return picture.get().pixel(p.x, p.y); }
};

TEST(TracingTest, IdleTickTouchesNothingNotEvenThePen)
{
    CurveState state;
    LazyPicture lazy(20, 20);
    EXPECT_TRUE(AdvanceTracing(state, lazy).isEmpty());
    EXPECT_EQ(lazy.existing(), nullptr); // an idle tick never creates the picture

    Picture &picture = lazy.get();
    picture.setPenColor(Red);
    picture.setPenWidth(3);
    EXPECT_TRUE(AdvanceTracing(state, lazy).isEmpty());
    EXPECT_EQ(picture.currentPenColor(), Red);
    EXPECT_EQ(picture.currentPenWidth(), 3);
    EXPECT_EQ(state.currentAngle, 0.0);
    EXPECT_EQ(CountOf(picture, White), 400);
}

TEST(TracingTest, FirstSegmentOfOneToOne)
{
    CurveState state;
    ASSERT_EQ(AcceptParameters(state, "1", "1"), ParameterOutcome::Accepted);
    LazyPicture lazy(W, H);
    const Picture &picture = lazy.get();
    // From (340, 288) to (339, 288) with the 2-pixel nib: columns 338..340, rows 287..288.
    EXPECT_EQ(AdvanceTracing(state, lazy), (PixelRect { 338, 287, 341, 289 }));
    EXPECT_EQ(state.currentAngle, 1.0);
    EXPECT_EQ(picture.position(), (PixelPoint { 339, 288 }));
    EXPECT_EQ(CountOf(picture, Black), 6);
    EXPECT_EQ(picture.currentPenColor(), Black);
    EXPECT_EQ(picture.currentPenWidth(), 2);
}

TEST(TracingTest, LastSegmentThenZeroLengthSegmentsForever)
{
    Program program;
    program.ok("1", "1");
    program.ticks(359);
    EXPECT_EQ(program.picture.get().position(), (PixelPoint { 336, 476 }));
    EXPECT_FALSE(program.tick().isEmpty()); // (336, 476) to (340, 476)
    EXPECT_EQ(program.state.currentAngle, 360.0);
    EXPECT_EQ(program.picture.get().position(), (PixelPoint { 340, 476 }));
    EXPECT_EQ(program.at({ 340, 476 }), Black);
    for (int i = 0; i < 5; ++i) {
        // The dot at the point at 360 is already black: nothing changes, nothing to repaint.
        EXPECT_TRUE(program.tick().isEmpty());
        EXPECT_EQ(program.state.currentAngle, 360.0);
        EXPECT_EQ(program.picture.get().position(), (PixelPoint { 340, 476 }));
    }
}

// The timer may sleep exactly when a tick would change nothing: a tick
// past that point leaves every pixel, the pen and the position as they were.
TEST(TracingTest, TicksAreNeededUntilTheCompleteCurvesEndIsDrawn)
{
    Program program;
    TracingTicks ticks;
    EXPECT_FALSE(ticks.isNeeded(program.state)); // idle before the first OK
    program.ok("1", "3");
    ticks.noteChange();
    int needed = 0;
    while (ticks.isNeeded(program.state) && needed < 1000) {
        ticks.tick(program.state, program.picture);
        ++needed;
    }
    EXPECT_EQ(needed, 361); // 360 segments and the end's zero-length one
    const Picture before = program.picture.get();
    EXPECT_TRUE(program.tick().isEmpty());
    const Picture &after = program.picture.get();
    EXPECT_TRUE(std::equal(before.bits(), before.bits() + W * H, after.bits()));
    EXPECT_EQ(after.position(), before.position());
    EXPECT_EQ(after.currentPenColor(), before.currentPenColor());
    EXPECT_EQ(after.currentPenWidth(), before.currentPenWidth());

    // OK on the complete curve draws the scene and the new curve's end.
    program.ok("2", "1");
    ticks.noteChange();
    EXPECT_TRUE(ticks.isNeeded(program.state));
    ticks.tick(program.state, program.picture);
    EXPECT_FALSE(ticks.isNeeded(program.state));
    EXPECT_EQ(program.at(program.point(360)), Black);

    // New input makes it idle.
    ClearForNewInput(program.state, program.picture);
    ticks.noteChange();
    EXPECT_FALSE(ticks.isNeeded(program.state));
}

TEST(TracingTest, EveryVertexOfTheCurveIsCovered)
{
    Program program;
    program.ok("1", "3");
    for (int t = 0; t < 360; ++t) {
        program.tick();
        EXPECT_EQ(program.at(program.point(t + 1)), Black) << t + 1;
    }
    for (int t = 0; t <= 360; ++t)
        EXPECT_EQ(program.at(program.point(t)), Black) << t;
}

TEST(TracingTest, OkInMidCurveGoesOnWithTheNewRatioFromTheAngleReached)
{
    Program program;
    program.ok("1", "1");
    program.ticks(100);
    const PixelPoint oldPoint = program.point(50);
    program.ok("2", "1");
    EXPECT_EQ(program.state.currentAngle, 100.0);
    program.tick();
    EXPECT_EQ(program.state.currentAngle, 101.0);
    EXPECT_EQ(program.picture.get().position(), program.point(101));
    EXPECT_EQ(program.at(program.point(100)), Black);
    EXPECT_EQ(program.at(oldPoint), Black); // the old curve stays
}

TEST(TracingTest, OkAfterCompletionDrawsTheSceneButNoNewCurve)
{
    Program program;
    program.ok("1", "1");
    program.ticks(365);
    program.ok("2", "1");
    EXPECT_EQ(program.state.currentAngle, 360.0);
    program.tick();
    EXPECT_EQ(program.picture.get().position(), program.point(360));
    // Nothing of the new curve but its point at 360: its point at 10 stays white.
    EXPECT_EQ(program.at(program.point(10)), White);
    EXPECT_EQ(program.at(program.point(360)), Black);
}

TEST(TracingTest, NewInputStopsTheTracingAndTheNextOkStartsFromZero)
{
    Program program;
    program.ok("1", "1");
    program.ticks(50);
    ClearForNewInput(program.state, program.picture);
    EXPECT_EQ(program.state.angleLimit, 0.0);
    EXPECT_EQ(program.state.currentAngle, 0.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(program.tick().isEmpty());
    EXPECT_EQ(CountOf(program.picture.get(), White), W * H);
    program.ok("2", "1");
    program.tick();
    EXPECT_EQ(program.state.currentAngle, 1.0);
    EXPECT_EQ(program.at(program.point(0)), Black);
}

// Ratios at the parser's limits put the whole curve billions of pixels away.
TEST(TracingTest, ExtremeRatiosTraceAFullCurveOffThePicture)
{
    for (const auto &[d, r] : { std::pair { "2147483647", "1" }, std::pair { "-2147483648", "1" },
             std::pair { "1", "-2147483648" } }) {
        Program program;
        program.ok(d, r);
        const int whiteBefore = CountOf(program.picture.get(), White);
        program.ticks(361);
        EXPECT_EQ(program.state.currentAngle, 360.0);
        // Only the tiny ratio 1 : -2^31 lies in the picture (on the circle itself).
        const bool isOnThePicture = std::string_view(d) == "1";
        EXPECT_EQ(CountOf(program.picture.get(), White) < whiteBefore, isOnThePicture) << d;
    }
}

} // namespace
} // namespace rozvinka
