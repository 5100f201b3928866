// SPDX-License-Identifier: MIT
#include "win32/window_class.h"

namespace rozvinka::win32 {

// Registers a window class under the given name, which must happen before a window of it is
// created.
void RegisterWindowClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure, HICON icon)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    // The class accepts a system colour index plus 1 in place of a brush handle.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace rozvinka::win32
