// SPDX-License-Identifier: MIT
// The program's boxes: the plain message, the error box and the question.
#include "ui/standard_boxes.h"

#include "desktop/box_frame.h"
#include "desktop/window_retirement.h"
#include "shell/window_layout.h"
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace rozvinka {

namespace {

// Disposes of a box that has closed. A retired box (MessageBox::done) was
// only hidden, and the key or click that closed it painted it: it is kept
// until the next box has gone.
void dispose(MessageBox *box)
{
    if (box->retirement().isActive())
        KeepUntilNextRetired(box);
    else
        delete box;
}

void showSingleButtonBox(
    QWidget *owner, const QString &title, MessageBox::Icon icon, const QString &text)
{
    auto *box = new MessageBox(owner, title, icon, text);
    QPushButton *ok = box->addButton(QStringLiteral("OK"));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    box->run();
    dispose(box);
}

} // namespace

void PrepareBoxFrame(QWidget *owner)
{
    if (owner && owner->windowHandle())
        BoxFrame::prepare(owner->windowHandle(), BoxFlags);
}

void ShowPlainMessage(QWidget *owner, const QString &text)
{
    showSingleButtonBox(owner, QCoreApplication::applicationName(), MessageBox::Icon::None, text);
}

void ShowErrorBox(QWidget *owner, const QString &text)
{
    showSingleButtonBox(
        owner, QCoreApplication::applicationName(), MessageBox::Icon::Critical, text);
}

bool ConfirmQuit(QWidget *owner)
{
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    auto *box = new MessageBox(owner, text(layout::QuitQuestionTitle), MessageBox::Icon::Question,
        text(layout::QuitQuestion));
    QPushButton *yes = box->addButton(QStringLiteral("&Yes"));
    QPushButton *no = box->addButton(QStringLiteral("&No"));
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    const bool isYes = box->run() == yes;
    dispose(box);
    return isYes;
}

void ShowApplicationError(const QString &text)
{
    showSingleButtonBox(
        nullptr, QStringLiteral("Application Error"), MessageBox::Icon::Critical, text);
}

} // namespace rozvinka
