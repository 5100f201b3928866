// SPDX-License-Identifier: MIT
#pragma once

class QApplication;
class QString;

namespace rozvinka {

// The application-wide look and names: Qt's "Windows" style with its own
// palette (the classic button-face grey), the design's window font at the
// screen's density (boxes and fields start out in it, so no other face is
// loaded), the application title computed from the executable's path, and the
// program's icon.
void ConfigureApplication(QApplication &app, const QString &executablePath, int dotsPerInch);

} // namespace rozvinka
