// SPDX-License-Identifier: MIT
#include "commands/parameter_entry.h"

#include "commands/parse_whole_number.h"

namespace rozvinka {

// Turns two typed texts into curve parameters, or into an outcome whose text OutcomeText looks up;
// both parses and the zero test come before the division, so no failure leaves a half-updated
// ratio.
std::string_view OutcomeText(ParameterOutcome outcome)
{
    switch (outcome) {
    case ParameterOutcome::DRejected:
        return DMessage;
    case ParameterOutcome::RRejected:
        return RMessage;
    case ParameterOutcome::DivisionByZero:
        return DivisionByZeroError;
    case ParameterOutcome::InvalidOperation:
        return InvalidOperationError;
    case ParameterOutcome::Accepted:
        break;
    }
    return {};
}

ParameterOutcome AcceptParameters(CurveState &state, std::string_view dText, std::string_view rText)
{
    state.baseRadius = CircleRadius;
    const auto d = ParseWholeNumber(dText);
    // Tests for an empty optional, not for zero: a typed 0 passes, and with r = 5 it gives a
    // distance of 0.
    if (!d)
        return ParameterOutcome::DRejected;
    const auto r = ParseWholeNumber(rText);
    if (!r)
        return ParameterOutcome::RRejected;
    // The floating-point unit would trap here; report it instead of dividing.
    if (*r == 0)
        return *d == 0 ? ParameterOutcome::InvalidOperation : ParameterOutcome::DivisionByZero;

    const long double quotient = static_cast<long double>(*d) / static_cast<long double>(*r);
    state.distanceRatio = static_cast<double>(quotient);
    // Starts from the stored, already rounded ratio rather than from quotient; d = 3 and r = 2
    // give 1.5, then 1.5 * 30 = 45.
    const long double distance = static_cast<long double>(state.distanceRatio) * state.baseRadius;
    state.pointDistance = static_cast<double>(distance);
    state.angleLimit = 360.0;
    return ParameterOutcome::Accepted;
}

} // namespace rozvinka
