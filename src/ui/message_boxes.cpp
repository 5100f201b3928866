// SPDX-License-Identifier: MIT
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rozvinka {

namespace {

// A box with one "OK" that both Enter and Esc (and the close box) press.
void showSingleButtonBox(const QString &title, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void ShowPlainMessage(const QString &text)
{
    showSingleButtonBox(QCoreApplication::applicationName(), QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString &text)
{
    showSingleButtonBox(QCoreApplication::applicationName(), QMessageBox::Critical, text);
}

bool ConfirmQuit()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
        QStringLiteral("Opravdu chcete skončit?"), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    // One role for both keeps them in this order whatever button layout the
    // desktop prefers; default and escape are set explicitly.
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::AcceptRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void ShowApplicationError(const QString &text)
{
    showSingleButtonBox(QStringLiteral("Application Error"), QMessageBox::Critical, text);
}

} // namespace rozvinka
