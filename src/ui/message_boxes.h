// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace rozvinka {

// The program's modal boxes. Each runs its own event loop, so the tracing timer
// keeps ticking behind it. Titles and button texts are set here, never taken
// from Qt's translations, so a Czech desktop shows them as they stand.

// Titled with the application title, no icon, one "OK" for both Enter and Esc.
void ShowPlainMessage(const QString &text);

// Titled with the application title, the error icon, one "OK". The text is
// shown as given; the caller applies the full-stop rule.
void ShowErrorBox(const QString &text);

// "Confirm", question icon, "Opravdu chcete skončit?", "&Yes" (focused,
// default) then "&No" (Esc; the close box counts as No). True for Yes.
bool ConfirmQuit();

// A failure while the window is being created, before the program runs.
void ShowApplicationError(const QString &text);

} // namespace rozvinka
