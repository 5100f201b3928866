// SPDX-License-Identifier: MIT
#include "ui/handler_guard.h"

#include "commands/error_text.h"
#include "ui/standard_boxes.h"

#include <QString>

#include <exception>
#include <new>

namespace rozvinka {

namespace {

void report(QWidget *owner, const char *message) noexcept
{
    try {
        ShowErrorBox(owner, QString::fromStdString(ErrorBoxText(message)));
    } catch (...) {
        // Nothing is left to show it with; carrying on is all that remains.
    }
}

} // namespace

void RunGuarded(QWidget *owner, const std::function<void()> &body) noexcept
{
    try {
        body();
    } catch (const std::bad_alloc &) {
        report(owner, "Out of system resources");
    } catch (const std::exception &error) {
        report(owner, error.what());
    } catch (...) {
        report(owner, "Unknown error");
    }
}

} // namespace rozvinka
