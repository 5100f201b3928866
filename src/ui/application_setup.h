// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

class QApplication;
class QString;

namespace rozvinka {

class MainWindow;

// The application-wide look and names: Qt's "Windows" style with its own
// palette (the classic button-face grey), the design's window font at the
// screen's density (boxes and fields start out in it, so no other face is
// loaded), the application title computed from the executable's path, the
// program's icon, the toolkit's translation for the user's language, and a
// caret that stops blinking when the user leaves the program alone.
void ConfigureApplication(QApplication &app, const QString &executablePath, int dotsPerInch);

// Makes the main window; throws when it cannot be made.
using WindowMaker = std::function<std::unique_ptr<MainWindow>()>;

// Makes the main window, shows it and runs the event loop until the program
// ends, and returns the exit code: 0 after a confirmed close; 1 when the
// window cannot be made, after a box that says why.
int RunApplication(QApplication &app, const WindowMaker &makeWindow);

} // namespace rozvinka
