// SPDX-License-Identifier: MIT
#pragma once

#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "model/tracing.h"
#include "picture/lazy_picture.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace rozvinka::testing {

// The image area's picture once the curve of d : r is finished, as a user
// sees it after typing the ratio into a fresh window (or after Nové zadání)
// and pressing OK: the reference scene, 360 segments and the dot that the
// ticks after them leave at the point at 360. Nothing when OK would not
// accept the ratio.
inline std::optional<Picture> FinishedPicture(std::string_view d, std::string_view r)
{
    CurveState state;
    LazyPicture picture(561, 577);
    if (AcceptParameters(state, d, r) != ParameterOutcome::Accepted)
        return std::nullopt;
    DrawReferenceScene(picture.get(), state);
    for (int tick = 0; tick < 361; ++tick)
        AdvanceTracing(state, picture);
    return picture.get();
}

// FNV-1a over the pixels' colours, row after row, red, green and blue.
inline std::uint64_t PictureHash(const Picture &picture)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (std::int32_t y = 0; y < picture.height(); ++y)
        for (std::int32_t x = 0; x < picture.width(); ++x)
            for (int shift = 16; shift >= 0; shift -= 8) {
                hash ^= (picture.pixel(x, y).rgb >> shift) & 0xFF;
                hash *= 0x100000001B3;
            }
    return hash;
}

} // namespace rozvinka::testing
