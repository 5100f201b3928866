// SPDX-License-Identifier: MIT
#include "model/curve_state.h"
#include "ui/application_setup.h"
#include "ui/font_configuration.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rozvinka {
namespace {

// Until the toolkit is up, its messages are held back. When it cannot start
// (no display to connect to, no usable platform), it would print a screenful
// and abort; instead the process says why in one line and ends with code 1,
// since no box can be shown without a display.
QStringList heldMessages;

// Where the toolkit is told to abort on a warning or a critical message
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS), it aborts right after handing it
// over: nothing is held back then, so that what it said, and what came
// before, is on standard error before the abort.
bool mayAbortAfter(QtMsgType type)
{
    const auto isSet = [](const char *name) {
        return !qEnvironmentVariableIsEmpty(name) && qgetenv(name) != "0";
    };
    return (type == QtWarningMsg && isSet("QT_FATAL_WARNINGS"))
        || (type == QtCriticalMsg && (isSet("QT_FATAL_CRITICALS") || isSet("QT_FATAL_WARNINGS")));
}

void printHeldMessages()
{
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    heldMessages.clear();
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages << message;
        if (mayAbortAfter(type)) {
            printHeldMessages();
            std::fflush(stderr);
        }
        return;
    }
    // The first message names the cause ("could not connect to display");
    // the fatal one only says that no platform could be started.
    const QString cause = (heldMessages.isEmpty() ? message : heldMessages.first()).simplified();
    std::fprintf(
        stderr, "rozvinka: the window cannot be shown: %s\n", cause.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Once the toolkit runs, its messages go to standard error as usual.
void releaseHeldMessages()
{
    qInstallMessageHandler(nullptr);
    printHeldMessages();
}

// The state of the curve, one for the whole run, outside the window.
CurveState curveState;

} // namespace
} // namespace rozvinka

// The benchmarks build the program a second time without the font
// configuration's early load, to weigh it.
#ifndef ROZVINKA_FONT_PRELOAD
#define ROZVINKA_FONT_PRELOAD 1
#endif

int main(int, char *argv[])
{
    // The picture is shown pixel for pixel; the layout does its own scaling by
    // the font density, so Qt must not scale the window on top of that.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program reads no arguments: Qt gets only the program's name.
    int argumentCount = 1;
    char *arguments[] = { argv[0], nullptr };
#if ROZVINKA_FONT_PRELOAD
    // The font configuration loads while Qt connects to the display; it is
    // complete before the first font is looked up.
    rozvinka::FontConfigurationLoader fontConfiguration;
#endif
    qInstallMessageHandler(rozvinka::startupMessageHandler);
    QApplication app(argumentCount, arguments);
    rozvinka::releaseHeldMessages();
#if ROZVINKA_FONT_PRELOAD
    fontConfiguration.wait();
#endif
    const int dotsPerInch = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    rozvinka::ConfigureApplication(app, QCoreApplication::applicationFilePath(), dotsPerInch);
    return rozvinka::RunApplication(app,
        [&] { return std::make_unique<rozvinka::MainWindow>(rozvinka::curveState, dotsPerInch); });
}
