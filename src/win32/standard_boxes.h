// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <windows.h>

namespace rozvinka::win32 {

// The system's message boxes. Each runs the system's modal loop, which goes
// on delivering the owner's timer ticks and paints, so a curve keeps growing
// behind it; while one is open, BoxIsOpen() is true.
class StandardBoxes
{
public:
    // The application title, from the executable's name, heads the plain
    // messages and the error box.
    explicit StandardBoxes(std::wstring applicationTitle);

    const std::wstring &applicationTitle() const { return m_title; }
    bool isOpen() const { return m_openBoxes > 0; }

    // No icon, one "OK", which Enter and Esc both press.
    void showPlainMessage(HWND owner, const std::wstring &text);
    // The error icon, one "OK". The text is shown as given.
    void showErrorBox(HWND owner, const std::wstring &text);
    // "Confirm", the question icon, "Opravdu chcete skončit?", "&Yes"
    // (focused, Enter) and "&No" (Esc); the close box and Alt+F4 count as
    // No. True for Yes.
    bool confirmQuit(HWND owner);

    // A failure while the window is being made, before the program runs.
    static void ShowApplicationError(const std::wstring &text);

private:
    int show(HWND owner, const std::wstring &text, const std::wstring &title, UINT type);

    std::wstring m_title;
    int m_openBoxes = 0;
};

} // namespace rozvinka::win32
