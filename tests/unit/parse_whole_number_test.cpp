// SPDX-License-Identifier: MIT
#include "commands/parse_whole_number.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

// Feeds typed texts to ParseWholeNumber and compares the result with a 32-bit number, or with
// nullopt where the text must be rejected. The table covers the syntax, the limits of the range
// and look-alike characters; a separate test covers very long texts.
struct ParseCase
{
    const char *name;
    std::string_view text;
    std::optional<std::int32_t> expected;
};

using namespace std::string_view_literals;

// Hex digits give a 32-bit pattern, so $FFFFFFFF is -1, and a minus sign negates modulo 2^32:
// 0x100000000 - 0xFFFFFFFF = 1. Decimal texts must fit the signed range. The lowest value is
// written as -2147483647 - 1 because 2147483648 does not fit an int. The no-break space stands in
// a literal of its own, or the 7 would join its hex escape. The embedded NUL needs the sv suffix;
// a plain literal would end at the NUL and leave just 7.
const ParseCase parseCases[] = {
    // Accepted.
    { "Seven", "7", 7 },
    { "TwoLeadingBlanks", "  7", 7 },
    { "PlusSign", "+7", 7 },
    { "MinusZero", "-0", 0 },
    { "LeadingZeros", "007", 7 },
    { "BlanksThenSign", "   -12", -12 },
    { "DollarHex", "$1F", 31 },
    { "LowerXHex", "x1F", 31 },
    { "UpperXHex", "X1F", 31 },
    { "ZeroLowerXHex", "0x1F", 31 },
    { "ZeroUpperXHex", "0X1F", 31 },
    { "LowerCaseHexDigits", "$ff", 255 },
    { "NegatedHex", "-$10", -16 },
    { "HexAllOnesIsMinusOne", "$FFFFFFFF", -1 },
    { "NegatedHexAllOnes", "-$FFFFFFFF", 1 },
    { "HexSignBit", "$80000000", -2147483647 - 1 },
    { "NegatedHexSignBit", "-$80000000", -2147483647 - 1 },
    { "HexLeadingZerosDoNotCount", "$0000000000FFFFFFFF", -1 },
    { "Int32Max", "2147483647", 2147483647 },
    { "Int32Min", "-2147483648", -2147483647 - 1 },
    { "PlusInt32Max", "+2147483647", 2147483647 },
    // Rejected.
    { "Empty", "", std::nullopt },
    { "BlanksOnly", "   ", std::nullopt },
    { "TrailingBlank", "7 ", std::nullopt },
    { "DecimalPoint", "1.5", std::nullopt },
    { "DecimalComma", "1,5", std::nullopt },
    { "BlankAfterSign", "- 7", std::nullopt },
    { "TwoMinusSigns", "--7", std::nullopt },
    { "PlusMinus", "+-7", std::nullopt },
    { "SignOnly", "-", std::nullopt },
    { "OnePastInt32Max", "2147483648", std::nullopt },
    { "PlusOnePastInt32Max", "+2147483648", std::nullopt },
    { "OnePastInt32Min", "-2147483649", std::nullopt },
    { "HexAboveFFFFFFFF", "$100000000", std::nullopt },
    { "DollarWithoutDigits", "$", std::nullopt },
    { "ZeroXWithoutDigits", "0x", std::nullopt },
    { "MinusXWithoutDigits", "-x", std::nullopt },
    { "Exponent", "1e3", std::nullopt },
    { "HexDigitInDecimal", "12A", std::nullopt },
    { "NonHexDigit", "$1G", std::nullopt },
    { "TwoPrefixes", "$0x1", std::nullopt },
    { "SignAfterPrefix", "$-1", std::nullopt },
    { "TabIsNoBlank", "\t7", std::nullopt },
    { "NoBreakSpaceIsNoBlank",
        "\xC2\xA0"
        "7",
        std::nullopt },
    { "EmbeddedNul", "7\0"sv, std::nullopt },
    { "ArabicIndicDigit", "\xD9\xA7", std::nullopt },
    { "FullwidthDigit", "\xEF\xBC\x97", std::nullopt },
};

class ParseWholeNumberTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseWholeNumberTest, Matches)
{
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseWholeNumberTest, ::testing::ValuesIn(parseCases),
    [](const auto &row) { return std::string(row.param.name); });

// A megabyte of digits must neither overflow nor take long.
TEST(ParseWholeNumberLongTest, MegabyteTexts)
{
    const std::size_t megabyte = 1 << 20;
    // Leading zeros add nothing to the value, so the length of a text alone is no reason to reject
    // it. The same holds for hex zeros and leading blanks below.
    EXPECT_EQ(ParseWholeNumber(std::string(megabyte, '0') + "42"), 42);
    EXPECT_EQ(ParseWholeNumber("$" + std::string(megabyte, '0') + "FF"), 255);
    // Here the value itself leaves the range after a few digits, and the digits that follow must
    // not bring it back by wrapping round.
    EXPECT_EQ(ParseWholeNumber(std::string(megabyte, '9')), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("-" + std::string(megabyte, 'F')), std::nullopt);
    EXPECT_EQ(ParseWholeNumber(std::string(megabyte, ' ') + "1"), 1);
    // Wrong on two counts, too large and ending in a character that is no decimal digit; either
    // way the answer is nullopt.
    EXPECT_EQ(ParseWholeNumber(std::string(megabyte, '7') + "x"), std::nullopt);
}

} // namespace
} // namespace rozvinka
