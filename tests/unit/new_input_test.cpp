// SPDX-License-Identifier: MIT
#include "commands/new_input.h"
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace rozvinka {
namespace {

using testing::CountOf;

TEST(NewInputTest, BeforeAnyOkCreatesTheWhitePicture)
{
    CurveState state;
    LazyPicture picture(561, 577);
    EXPECT_TRUE(ClearForNewInput(state, picture).isEmpty()); // created white: nothing changes
    const Picture *created = picture.existing();
    // This has to be an ASSERT: the next two lines dereference the pointer.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->width(), 561);
    EXPECT_EQ(created->height(), 577);
}

TEST(NewInputTest, WipesThePictureAndKeepsTheRatio)
{
    CurveState state;
    LazyPicture picture(40, 30);
    ASSERT_EQ(AcceptParameters(state, "-1", "1"), ParameterOutcome::Accepted);
    DrawReferenceScene(picture.get(), state);
    // Set by hand to stand for a half-drawn curve; at zero, the reset checked below would prove
    // nothing. The red brush does the same for the white one.
    state.currentAngle = 200.0;
    picture.get().setBrushColor(Red);

    const PixelRect drawn = testing::BoundsOf(picture.get(), Yellow)
                                .united(testing::BoundsOf(picture.get(), Red))
                                .united(testing::BoundsOf(picture.get(), Blue));
    // With nothing drawn, the next comparison would hold between two empty rectangles.
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(ClearForNewInput(state, picture), drawn);
    EXPECT_EQ(CountOf(picture.get(), White), 40 * 30);
    EXPECT_EQ(picture.get().currentBrushColor(), White);
    EXPECT_EQ(state.angleLimit, 0.0);
    EXPECT_EQ(state.currentAngle, 0.0);
    // The ratio outlives the wipe: r = 1 stays as 30 pixels and d = -1 as -30, while both angles
    // return to zero.
    EXPECT_EQ(state.baseRadius, 30.0);
    EXPECT_EQ(state.pointDistance, -30.0);
    // Pressed again: nothing left to change.
    EXPECT_TRUE(ClearForNewInput(state, picture).isEmpty());
}

} // namespace
} // namespace rozvinka
