// SPDX-License-Identifier: MIT
#include "ui/application_setup.h"

#include "desktop/process_exit.h"
#include "ui/application_title.h"
#include "ui/caret_rest.h"
#include "ui/design_font.h"
#include "ui/image_area.h"
#include "ui/main_window.h"
#include "ui/mainicon.xpm"
#include "ui/message_box.h"
#include "ui/standard_boxes.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <exception>

namespace rozvinka {

void ConfigureApplication(QApplication &app, const QString &executablePath, int dotsPerInch)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    app.setPalette(app.style()->standardPalette());
    QApplication::setFont(DesignFont(DesignScale(dotsPerInch), WindowFontPixels));
    // The application name, not the display name: Qt would append a display
    // name to every window title.
    app.setApplicationName(ApplicationTitle(executablePath));
    // The desktop entry's id: a Wayland shell finds the entry, its icon and
    // its launcher by the window's app id, which Qt takes from this name. On
    // X11 the entry names the window's class instead (StartupWMClass), which
    // Qt takes from the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.rozvinka.rozvinka"));
    // Read straight from the compiled-in XPM: no image plugins are loaded for it.
    app.setWindowIcon(QIcon(QPixmap(mainicon)));
    ImageArea::installAccessibility();
    MessageBox::installAccessibility();
    // A widget that is made native would otherwise make every sibling native
    // too: the controls of the main window would become X windows of their
    // own, each repainted and listed apart.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // The toolkit's own texts (a field's context menu) in the user's
    // language, where the system has its translation; the program's own
    // texts are never translated.
    new CaretRest(&app);
    auto *toolkitTexts = new QTranslator(&app);
    if (toolkitTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
    else
        delete toolkitTexts;
}

int RunApplication(QApplication &app, const WindowMaker &makeWindow)
{
    std::unique_ptr<MainWindow> window;
    try {
        window = makeWindow();
    } catch (const std::exception &error) {
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window.get(),
        &MainWindow::commitSessionData, Qt::DirectConnection);
    window->showAtItsPlace();
    const int exitCode = app.exec();
    // The window is hidden and nothing is left to save.
    EndAfterEventLoop(exitCode);
    return exitCode;
}

} // namespace rozvinka
