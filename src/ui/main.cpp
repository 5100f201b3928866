// SPDX-License-Identifier: MIT
#include "model/curve_state.h"
#include "ui/application_setup.h"
#include "ui/font_configuration.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QScreen>

#include <exception>
#include <memory>

namespace rozvinka {
namespace {

// The state of the curve, one for the whole run, outside the window.
CurveState curveState;

int run(QApplication &app, int dotsPerInch)
{
    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>(curveState, dotsPerInch);
    } catch (const std::exception &error) {
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, Form1.get(),
        &TForm1::commitSessionData, Qt::DirectConnection);
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    Form1->move(TForm1::InitialPosition(desktop));
    Form1->show();
    return app.exec();
}

} // namespace
} // namespace rozvinka

int main(int, char *argv[])
{
    // The picture is shown pixel for pixel; the layout does its own scaling by
    // the font density, so Qt must not scale the window on top of that.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program reads no arguments: Qt gets only the program's name.
    int argumentCount = 1;
    char *arguments[] = { argv[0], nullptr };
    // The font configuration loads while Qt connects to the display; it is
    // complete before the first font is looked up.
    rozvinka::FontConfigurationLoader fontConfiguration;
    QApplication app(argumentCount, arguments);
    fontConfiguration.wait();
    const int dotsPerInch = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    rozvinka::ConfigureApplication(app, QCoreApplication::applicationFilePath(), dotsPerInch);
    return rozvinka::run(app, dotsPerInch);
}
