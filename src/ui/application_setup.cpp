// SPDX-License-Identifier: MIT
#include "ui/application_setup.h"

#include "ui/application_title.h"
#include "ui/image_area.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

namespace rozvinka {

void ConfigureApplication(QApplication &app, const QString &executablePath)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    app.setPalette(app.style()->standardPalette());
    // The application name, not the display name: Qt would append a display
    // name to every window title.
    app.setApplicationName(ApplicationTitle(executablePath));
    app.setWindowIcon(QIcon(QStringLiteral(":/rozvinka/mainicon.xpm")));
    ImageArea::installAccessibility();
}

} // namespace rozvinka
