// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "picture/geometry.h"

#include <cstdint>

namespace rozvinka {

// The largest pixel offset from the centre that a computed point keeps. Offsets
// beyond it arise only for ratios d : r above about 3.6e7 in magnitude, whose
// points all lie hundreds of millions of pixels outside the picture; clamping
// them keeps every later pixel sum (centre + offset, the rolling line, the
// marker box a few pixels around it) well inside 32 bits. A clamped point still
// lies at least 2^30 pixels from the centre along one axis, so neither it nor a
// one-degree segment between two such points can reach the picture.
constexpr std::int32_t MaxPixelOffset = 1 << 30;

// Truncates an offset toward zero and clamps it to +-MaxPixelOffset.
std::int32_t TruncateOffset(long double offset);

// The rolling angle t in degrees as the pixel of the curve about the centre
// (cx, cy): the point bound to the rolling line, at pointDistance from the
// circle of baseRadius. Extended precision throughout, offsets truncated toward
// zero. Reads only baseRadius and pointDistance.
PixelPoint CurvePoint(const CurveState &state, double t, std::int32_t cx, std::int32_t cy);

} // namespace rozvinka
