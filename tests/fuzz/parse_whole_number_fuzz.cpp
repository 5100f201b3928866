// SPDX-License-Identifier: MIT
// Any bytes: the parser must agree with the oracle, and never crash.
#include "commands/parse_whole_number.h"
#include "whole_number_oracle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (rozvinka::ParseWholeNumber(text) != rozvinka::fuzz::OracleWholeNumber(text))
        std::abort();
    return 0;
}
