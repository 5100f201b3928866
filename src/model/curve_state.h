// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// The radius of the fixed circle as drawn, in pixels: the same for every
// ratio, which alone decides the curve's shape.
inline constexpr int CircleRadius = 30;

// The state of the curve being drawn. The program keeps one for its whole run,
// outside the window; the commands and the tracing tick take it by reference.
//
// Invariants: angleLimit is 0.0 (idle) or 360.0 (tracing); currentAngle is a
// whole number from 0 to 360, advanced only by the tracing tick and set back to
// 0 only at activation and by New input; baseRadius is 0.0 until the first OK
// and 30.0 afterwards.
struct CurveState
{
    double baseRadius = 0.0; // radius of the fixed circle as drawn, pixels
    double distanceRatio = 0.0; // d / r of the last accepted OK
    double pointDistance = 0.0; // distanceRatio * baseRadius, pixels
    double currentAngle = 0.0; // rolling angle reached, degrees
    double angleLimit = 0.0; // angle at which the tracing stops, degrees
};

} // namespace rozvinka
