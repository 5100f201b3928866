// SPDX-License-Identifier: MIT
#pragma once

class QApplication;
class QString;

namespace rozvinka {

// The application-wide look and names: Qt's "Windows" style with its own
// palette (the classic button-face grey), the application title computed from
// the executable's path, and the program's icon.
void ConfigureApplication(QApplication &app, const QString &executablePath);

} // namespace rozvinka
