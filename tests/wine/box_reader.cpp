// SPDX-License-Identifier: MIT
// Prints the message boxes that stand open on the desktop, as a user reads
// them, or with --main-window the program's main window as the system
// sees it: "window WIDTH HEIGHT" of its outer size, and "scroll bars H V",
// each 1 when shown. For the boxes: for each, a line "box TITLE", then its controls in their order,
// one a line: "icon NAME" for the box's icon (error, question, warning, information or other),
// "text TEXT" for its text and "button TEXT" for a button, "button* TEXT" for the default one.
// Texts are UTF-8, their line breaks written as "\n". Run under Wine beside the program, in the
// same prefix: a Windows program can ask the system what a window holds.
// With --repeat-return N it posts N repeats of a held Return to the open
// boxes instead (RepeatReturn()).
//
//   box_reader [--main-window | --repeat-return N]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace {

std::string Utf8(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
            static_cast<int>(utf8.size()), nullptr, nullptr)));
    std::string escaped;
    for (char c : utf8) {
        if (c == '\n')
            escaped += "\\n";
        else if (c != '\r')
            escaped += c;
    }
    return escaped;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A 32 x 32 picture in memory, to draw an icon into or to copy the screen to.
class Square
{
public:
    Square()
    {
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = Side;
        info.bmiHeader.biHeight = -Side;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_context = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_context, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_previous = SelectObject(m_context, m_bitmap);
    }
    ~Square()
    {
        SelectObject(m_context, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_context);
    }
    Square(const Square &) = delete;
    Square &operator=(const Square &) = delete;

    HDC context() const { return m_context; }
    std::vector<std::uint32_t> pixels() const
    {
        GdiFlush();
        const auto *words = static_cast<const std::uint32_t *>(m_bits);
        std::vector<std::uint32_t> all(words, words + Side * Side);
        for (std::uint32_t &word : all)
            word &= 0xFFFFFF;
        return all;
    }

    static constexpr int Side = 32;

private:
    HDC m_context = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    void *m_bits = nullptr;
};

// Which of the system's standard icons the control shows, by the pixels on
// the screen: a program cannot draw another's icon handle, but it can draw
// the same standard icons over the same background and compare.
const char *IconName(HWND control)
{
    RECT place {};
    GetWindowRect(control, &place);
    Square shown;
    HDC screen = GetDC(nullptr);
    BitBlt(
        shown.context(), 0, 0, Square::Side, Square::Side, screen, place.left, place.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    const std::vector<std::uint32_t> onScreen = shown.pixels();
    // The icons' corners are clear: what shows there is the background.
    const COLORREF background = GetPixel(shown.context(), 0, 0);

    const std::pair<const wchar_t *, const char *> standard[] = {
        { MAKEINTRESOURCEW(32513), "error" }, // IDI_HAND
        { MAKEINTRESOURCEW(32514), "question" }, // IDI_QUESTION
        { MAKEINTRESOURCEW(32515), "warning" }, // IDI_EXCLAMATION
        { MAKEINTRESOURCEW(32516), "information" }, // IDI_ASTERISK
    };
    for (const auto &[resource, name] : standard) {
        Square drawn;
        HBRUSH brush = CreateSolidBrush(background);
        const RECT all { 0, 0, Square::Side, Square::Side };
        FillRect(drawn.context(), &all, brush);
        DeleteObject(brush);
        DrawIconEx(drawn.context(), 0, 0, LoadIconW(nullptr, resource), Square::Side, Square::Side,
            0, nullptr, DI_NORMAL);
        if (drawn.pixels() == onScreen)
            return name;
    }
    return "other";
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    const std::wstring kind = ClassOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        // A box without an icon keeps an empty, hidden or not, icon control.
        if ((style & SS_TYPEMASK) == SS_ICON) {
            if (SendMessageW(control, STM_GETICON, 0, 0) != 0)
                std::printf("icon %s\n", IconName(control));
        } else
            std::printf("text %s\n", Utf8(control).c_str());
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        std::printf("button%s %s\n", isDefault ? "*" : "", Utf8(control).c_str());
    }
    return TRUE;
}

BOOL CALLBACK PrintBox(HWND window, LPARAM)
{
    if (IsWindowVisible(window) && ClassOf(window) == L"#32770") {
        std::printf("box %s\n", Utf8(window).c_str());
        EnumChildWindows(window, PrintControl, 0);
    }
    return TRUE;
}

BOOL CALLBACK FindDefaultButton(HWND control, LPARAM found)
{
    if (_wcsicmp(ClassOf(control).c_str(), L"Button") != 0
        || (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) != BS_DEFPUSHBUTTON)
        return TRUE;
    *reinterpret_cast<HWND *>(found) = control;
    return FALSE;
}

// Posts to the default button of each open box what the system sends while
// Return, held down since before the box opened, goes on repeating: its
// key-downs, each with the key's previous state down. Prints how many boxes
// got them.
int RepeatReturn(int count)
{
    std::vector<HWND> buttons;
    EnumWindows(
        [](HWND window, LPARAM list) {
            HWND button = nullptr;
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770")
                EnumChildWindows(window, FindDefaultButton, reinterpret_cast<LPARAM>(&button));
            if (button)
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(button);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    const LPARAM repeat
        = 1 | (LPARAM(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC)) << 16) | (LPARAM(1) << 30);
    for (HWND button : buttons)
        for (int i = 0; i < count; ++i)
            PostMessageW(button, WM_KEYDOWN, VK_RETURN, repeat);
    std::printf("repeated %zu\n", buttons.size());
    return buttons.empty() ? 1 : 0;
}

} // namespace

int PrintMainWindow()
{
    HWND window = FindWindowW(L"RozvinkaMainWindow", nullptr);
    if (!window)
        return 1;
    RECT outer {};
    GetWindowRect(window, &outer);
    std::printf("window %ld %ld\n", outer.right - outer.left, outer.bottom - outer.top);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    std::printf("scroll bars %d %d\n", (style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    return 0;
}

int main(int argumentCount, char *arguments[])
{
    // Sizes and places as they are on the screen, not as the system would
    // scale them for a program that knows nothing of the density.
    SetProcessDPIAware();
    if (argumentCount == 2 && std::string(arguments[1]) == "--main-window")
        return PrintMainWindow();
    if (argumentCount == 3 && std::string(arguments[1]) == "--repeat-return")
        return RepeatReturn(std::atoi(arguments[2]));
    EnumWindows(PrintBox, 0);
    return 0;
}
