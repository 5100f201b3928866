// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"

#include <string_view>

namespace rozvinka {

// What the OK command found in the two typed texts.
enum class ParameterOutcome {
    DRejected, // show DMessage in the plain box; nothing else changes
    RRejected, // show RMessage in the plain box; nothing else changes
    DivisionByZero, // r = 0 and d != 0: the error box
    InvalidOperation, // r = 0 and d = 0: the error box
    Accepted, // state set; show the image area and draw the reference scene
};

inline constexpr std::string_view DMessage
    = "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
inline constexpr std::string_view RMessage
    = "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
inline constexpr std::string_view DivisionByZeroError = "Floating point division by zero";
inline constexpr std::string_view InvalidOperationError = "Invalid floating point operation";

// The text that goes with an outcome (a message, an error's text), empty for Accepted.
std::string_view OutcomeText(ParameterOutcome outcome);

// The OK command up to the drawing: sets baseRadius to 30 first, whatever
// follows; parses d, then r (only after d was accepted); then stores
// distanceRatio = d / r, formed in extended precision and rounded to a double,
// pointDistance = distanceRatio * baseRadius likewise, and angleLimit = 360.
// A rejected text or r = 0 leaves everything but baseRadius unchanged.
// currentAngle is never touched. The texts are UTF-8.
ParameterOutcome AcceptParameters(
    CurveState &state, std::string_view dText, std::string_view rText);

} // namespace rozvinka
