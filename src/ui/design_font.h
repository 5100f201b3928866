// SPDX-License-Identifier: MIT
#pragma once

#include "shell/design_scale.h"

#include <QFont>
#include <QStringList>

namespace rozvinka {

// The window font of the design: "MS Sans Serif" at 11 pixels (8 points at 96 dpi).
constexpr int WindowFontPixels = DesignScale::DesignFontHeight;

// The design's faces in order of preference: "MS Sans Serif", then the
// metric-compatible faces that stand in for it where it is missing.
const QStringList &DesignFaces();

// The design's face at a design pixel size, scaled to the density.
QFont DesignFont(const DesignScale &scale, int designPixels, bool isBold = false);

} // namespace rozvinka
