// SPDX-License-Identifier: MIT
#include "shell/fresh_keys.h"

#include <gtest/gtest.h>

namespace rozvinka {
namespace {

constexpr int Enter = 1;
constexpr int Space = 2;

// Repeats of a key held since before the box opened are not acted on,
// however many come; a fresh press is, and so are its own repeats. Each
// key counts on its own.
TEST(FreshKeys, RepeatsCountOnlyAfterAFreshPress)
{
    FreshKeys keys;
    EXPECT_FALSE(keys.admitsRepeat(Enter));
    keys.notePress(Space);
    EXPECT_FALSE(keys.admitsRepeat(Enter));
    EXPECT_TRUE(keys.admitsRepeat(Space));
    keys.notePress(Enter);
    EXPECT_TRUE(keys.admitsRepeat(Enter));
}

} // namespace
} // namespace rozvinka
