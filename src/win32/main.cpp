// SPDX-License-Identifier: MIT
#include "model/curve_state.h"
#include "shell/application_title.h"
#include "win32/main_window.h"
#include "win32/standard_boxes.h"
#include "win32/text.h"

#include <exception>
#include <string>

#include <windows.h>

namespace rozvinka::win32 {
namespace {

// The state of the curve, one for the whole run, outside the window.
CurveState curveState;

// The title of the program's boxes, from the executable's file name: the
// name up to its first full stop, every character but the first in lower
// case. KRIVKA.V2.EXE gives "Krivka".
std::wstring ApplicationTitle()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    const std::u16string_view name
        = ProgramNameOf({ reinterpret_cast<const char16_t *>(path.data()), path.size() }, u'\\');
    std::wstring title(reinterpret_cast<const wchar_t *>(name.data()), name.size());
    if (title.size() > 1)
        CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
    return title;
}

int Run(HINSTANCE instance, int showCommand)
{
    // The layout scales itself by the screen's density; the system must not
    // stretch the window on top of that.
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    StandardBoxes boxes(ApplicationTitle());
    MainWindow::RegisterClass(instance);
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(curveState, boxes, dotsPerInch);
    } catch (const std::exception &error) {
        StandardBoxes::ShowApplicationError(Wide(error.what()));
        return 1;
    }
    window->show(showCommand);

    MSG message;
    BOOL received;
    while ((received = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (received == -1)
            return 1;
        if (window->takeKey(message) || IsDialogMessageW(window->handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace
} // namespace rozvinka::win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return rozvinka::win32::Run(instance, showCommand);
}
