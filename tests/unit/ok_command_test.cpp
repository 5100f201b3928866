// SPDX-License-Identifier: MIT
#include "commands/ok_command.h"

#include "commands/parameter_entry.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rozvinka {
namespace {

// What the window was asked to show, in order.
struct Window
{
    CurveState state;
    LazyPicture picture { 561, 577 };
    std::vector<std::string> shown;

    PixelRect ok(std::string_view d, std::string_view r)
    {
        // The lazy picture tells the order: until something draws, existing() is null. That works
        // for the first accepted OK of a Window only; on a second one the picture already exists
        // and the entry would read "image after the scene".
        return RunOkCommand(
            state, picture, d, r,
            [this](
                std::string_view message) { shown.push_back("message " + std::string(message)); },
            [this] {
                // The image area is shown before the scene is drawn on it.
                shown.push_back(picture.existing() ? "image after the scene" : "image");
            });
    }
};

TEST(OkCommandTest, ARejectedTextIsAMessageAndDrawsNothing)
{
    Window window;
    EXPECT_TRUE(window.ok("x", "1").isEmpty());
    EXPECT_TRUE(window.ok("1", "").isEmpty());
    // Both calls share one Window, so the entries add up in call order: "x" fails as d, the empty
    // text as r.
    EXPECT_EQ(window.shown,
        (std::vector<std::string> {
            "message " + std::string(DMessage), "message " + std::string(RMessage) }));
    EXPECT_EQ(window.picture.existing(), nullptr);
    EXPECT_EQ(window.state.angleLimit, 0.0);
}

TEST(OkCommandTest, AZeroRadiusIsAnErrorWithItsText)
{
    Window window;
    // 5 : 0 and 0 : 0 fail with different texts, as in floating-point division.
    for (const auto &[d, text] :
        { std::pair { "5", DivisionByZeroError }, std::pair { "0", InvalidOperationError } }) {
        try {
            window.ok(d, "0");
            // Reached only when ok() returns normally. An exception of another type passes the
            // catch below and fails the test too.
            ADD_FAILURE() << d << " : 0 did not fail";
        } catch (const std::domain_error &error) {
            // Wrapped in a string so that the characters are compared, not two pointers.
            EXPECT_EQ(error.what(), std::string(text));
        }
    }
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(window.picture.existing(), nullptr);
}

TEST(OkCommandTest, AcceptedNumbersShowTheImageThenDrawTheScene)
{
    Window window;
    const PixelRect changed = window.ok("1", "1");
    EXPECT_EQ(window.shown, std::vector<std::string> { "image" });
    ASSERT_NE(window.picture.existing(), nullptr);
    EXPECT_FALSE(changed.isEmpty());
    // The rolling line of 1 : 1 in column 340.
    EXPECT_EQ(window.picture.existing()->pixel(340, 100), Blue);
    EXPECT_EQ(window.state.angleLimit, 360.0);
}

} // namespace
} // namespace rozvinka
