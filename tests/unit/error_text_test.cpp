// SPDX-License-Identifier: MIT
#include "commands/error_text.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

// Checks that ErrorBoxText ends a message with a full stop when its last character has a code
// above that of the full stop, and otherwise returns it unchanged. Each row pairs a message with
// the exact text expected.
struct ErrorTextCase
{
    const char *name;
    std::string_view message;
    std::string_view expected;
};

// The Czech row guards the comparison: in UTF-8 its last byte is 0x99, which a signed char would
// hold as a negative number, below 46. An empty message has no last character and stays empty.
const ErrorTextCase errorTextCases[] = {
    { "EndsInLetter", "Floating point division by zero", "Floating point division by zero." },
    { "EndsInFullStop", "Out of memory.", "Out of memory." },
    { "EndsInDigit", "Error 5", "Error 5." },
    // '-' (45) and ',' (44) lie below '.' (46); '/' (47) lies above it.
    { "EndsInMinus", "range -", "range -" },
    { "EndsInSlash", "a/", "a/." },
    { "EndsInBlank", "text ", "text " },
    { "EndsInCzechLetter", "chyba ř", "chyba ř." },
    { "Empty", "", "" },
};

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorTextCase>
{
};

TEST_P(ErrorBoxTextTest, AppendsFullStopAboveItsCode)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest, ::testing::ValuesIn(errorTextCases),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
