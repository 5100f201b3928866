// SPDX-License-Identifier: MIT
#include "ui/screen_placement.h"

#include "shell/placement.h"

namespace rozvinka {

QPoint CentredFramePosition(const QSize &screen, const QSize &outer)
{
    const ScreenPoint position
        = CentredFramePosition(ScreenSize { screen.width(), screen.height() },
            ScreenSize { outer.width(), outer.height() });
    return { position.x, position.y };
}

QRect CentredClientGeometry(const QRect &screen, const QSize &client, const QMargins &frame)
{
    const ScreenRect geometry = CentredClientGeometry(
        ScreenRect { { screen.x(), screen.y() }, { screen.width(), screen.height() } },
        ScreenSize { client.width(), client.height() },
        FrameMargins { frame.left(), frame.top(), frame.right(), frame.bottom() });
    return { geometry.origin.x, geometry.origin.y, geometry.size.width, geometry.size.height };
}

} // namespace rozvinka
