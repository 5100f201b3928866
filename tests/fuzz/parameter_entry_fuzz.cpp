// SPDX-License-Identifier: MIT
// Any two texts (the input split at its first newline): the OK command ends in
// the outcome the oracle predicts and changes the state exactly as that
// outcome allows.
#include "commands/parameter_entry.h"
#include "whole_number_oracle.h"

#include <cstdlib>

namespace {

using rozvinka::CurveState;
using rozvinka::ParameterOutcome;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool same(double a, double b) { return a == b || (a != a && b != b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view dText = input.substr(0, split);
    const std::string_view rText
        = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    // A state in mid-curve, so that "unchanged" can be seen.
    const CurveState before { 0.0, 2.0, 60.0, 123.0, 360.0 };
    CurveState state = before;
    const ParameterOutcome outcome = rozvinka::AcceptParameters(state, dText, rText);

    check(state.baseRadius == 30.0);
    check(state.currentAngle == before.currentAngle);
    const auto d = rozvinka::fuzz::OracleWholeNumber(dText);
    const auto r = rozvinka::fuzz::OracleWholeNumber(rText);
    ParameterOutcome expected = ParameterOutcome::Accepted;
    if (!d)
        expected = ParameterOutcome::DRejected;
    else if (!r)
        expected = ParameterOutcome::RRejected;
    else if (*r == 0)
        expected = *d == 0 ? ParameterOutcome::InvalidOperation : ParameterOutcome::DivisionByZero;
    check(outcome == expected);

    if (outcome != ParameterOutcome::Accepted) {
        check(same(state.distanceRatio, before.distanceRatio));
        check(same(state.pointDistance, before.pointDistance));
        check(state.angleLimit == before.angleLimit);
        return 0;
    }
    const double ratio = static_cast<double>(static_cast<long double>(*d) / *r);
    check(state.distanceRatio == ratio);
    check(state.pointDistance == static_cast<double>(static_cast<long double>(ratio) * 30.0L));
    check(state.angleLimit == 360.0);
    return 0;
}
