// SPDX-License-Identifier: MIT
#pragma once

#include "ui/design_scale.h"

#include <QFont>

namespace rozvinka {

// The window font of the design: "MS Sans Serif" at 11 pixels (8 points at 96 dpi).
constexpr int WindowFontPixels = 11;

// The design's face at a design pixel size, scaled to the density. Where
// "MS Sans Serif" is missing, metric-compatible sans faces stand in for it.
QFont DesignFont(const DesignScale &scale, int designPixels, bool isBold = false);

} // namespace rozvinka
