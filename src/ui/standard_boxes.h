// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace rozvinka {

// Asks the window manager for the frame it gives the boxes of this owner, so
// that they can be centred with it when they open without waiting for it.
// Call once the owner is shown.
void PrepareBoxFrame(QWidget *owner);

// Titled with the application title, no icon, one "OK" for both Enter and Esc.
void ShowPlainMessage(QWidget *owner, const QString &text);

// Titled with the application title, the error icon, one "OK". The text is
// shown as given; the caller applies the full-stop rule.
void ShowErrorBox(QWidget *owner, const QString &text);

// "Confirm", question icon, "Opravdu chcete skončit?", "&Yes" (focused,
// default) then "&No" (Esc; the close box counts as No). True for Yes.
bool ConfirmQuit(QWidget *owner);

// A failure while the window is being created, before the program runs.
void ShowApplicationError(const QString &text);

} // namespace rozvinka
