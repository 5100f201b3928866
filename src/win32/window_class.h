// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace rozvinka::win32 {

// Registers one of the program's window classes: the arrow cursor, and the
// face colour wherever the window paints nothing of its own.
void RegisterWindowClass(
    HINSTANCE instance, const wchar_t *name, WNDPROC procedure, HICON icon = nullptr);

} // namespace rozvinka::win32
