// SPDX-License-Identifier: MIT
// The floors that the Windows program is measured against: a window of the
// program's outer size with one label, the least a Win32 program shows
// ("label", titled Label), or with a 10 ms timer whose handler does nothing,
// the least a ticking program costs ("timer", titled Idle).
//
//   win32_floor_window label|timer
#include <cwchar>

#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand)
{
    const bool isTimer = std::wcscmp(commandLine, L"timer") == 0;
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);
    HWND window
        = CreateWindowExW(0, L"FloorWindow", isTimer ? L"Idle" : L"Label", WS_OVERLAPPEDWINDOW,
            CW_USEDEFAULT, CW_USEDEFAULT, 995, 686, nullptr, nullptr, instance, nullptr);
    if (isTimer)
        SetTimer(window, 1, 10, nullptr);
    else
        CreateWindowExW(0, L"STATIC", L"Rozvinka", WS_CHILD | WS_VISIBLE, 8, 17, 200, 16, window,
            nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
