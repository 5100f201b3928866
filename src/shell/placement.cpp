// SPDX-License-Identifier: MIT
#include "shell/placement.h"

#include <algorithm>

namespace rozvinka {

// Works in three layers: the frame is centred by its outer size, the margins turn that into the
// client's origin, and the request takes off the displacement seen before.
ScreenPoint CentredFramePosition(ScreenSize screen, ScreenSize outer)
{
    return { std::max(0, (screen.width - outer.width) / 2),
        std::max(0, (screen.height - outer.height) / 2) };
}

ScreenRect CentredClientGeometry(ScreenRect screen, ScreenSize client, FrameMargins frame)
{
    const ScreenSize outer { client.width + frame.left + frame.right,
        client.height + frame.top + frame.bottom };
    const ScreenPoint framePosition = CentredFramePosition(screen.size, outer);
    return { { screen.origin.x + framePosition.x + frame.left,
                 screen.origin.y + framePosition.y + frame.top },
        client };
}

ScreenPoint CentringRequest(ScreenRect screen, ScreenSize client, ObservedPlacement seen)
{
    // A client area due at x 300 that was seen landing 4 pixels too far right is asked for at 296.
    const ScreenPoint centred = CentredClientGeometry(screen, client, seen.frame).origin;
    return { centred.x - seen.displacement.x, centred.y - seen.displacement.y };
}

} // namespace rozvinka
