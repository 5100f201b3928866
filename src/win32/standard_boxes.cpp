// SPDX-License-Identifier: MIT
#include "win32/standard_boxes.h"

#include "shell/fresh_keys.h"
#include "shell/window_layout.h"
#include "win32/text.h"

#include <utility>

namespace rozvinka::win32 {

namespace {

// The question's buttons. The system's own Yes/No box has no cancel button,
// so neither Esc nor its close box would answer it; an OK/Cancel box does
// both, and is given the texts "&Yes" and "&No" as it opens.
HHOOK questionHook = nullptr;

LRESULT CALLBACK NameQuestionButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDOK, L"&Yes");
        SetDlgItemTextW(box, IDCANCEL, L"&No");
        UnhookWindowsHookEx(std::exchange(questionHook, nullptr));
        return 0;
    }
    return CallNextHookEx(questionHook, code, wParam, lParam);
}

// The keys that the open box may act on. The box's modal loop hands each
// message to the thread's message filter before the box sees it; a key held
// since before the box opened (Enter on Konec) keeps sending repeats, which
// are dropped there. A key is told by its scan code, which its key-down and
// character messages both carry; a repeat has the key's previous state down.
FreshKeys *openBoxKeys = nullptr;

LRESULT CALLBACK DropHeldKeyRepeats(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && openBoxKeys) {
        const MSG &message = *reinterpret_cast<const MSG *>(lParam);
        switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR:
        case WM_SYSCHAR: {
            constexpr LPARAM WasDown = LPARAM(1) << 30;
            const int scanCode = static_cast<int>((message.lParam >> 16) & 0xff);
            if (!(message.lParam & WasDown))
                openBoxKeys->notePress(scanCode);
            else if (!openBoxKeys->admitsRepeat(scanCode))
                return 1;
            break;
        }
        default:
            break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

StandardBoxes::StandardBoxes(std::wstring applicationTitle)
    : m_title(std::move(applicationTitle))
{}

int StandardBoxes::show(HWND owner, const std::wstring &text, const std::wstring &title, UINT type)
{
    ++m_openBoxes;
    FreshKeys keys;
    FreshKeys *const outerKeys = std::exchange(openBoxKeys, &keys);
    const HHOOK keyFilter
        = SetWindowsHookExW(WH_MSGFILTER, DropHeldKeyRepeats, nullptr, GetCurrentThreadId());
    const int result = MessageBoxW(owner, text.c_str(), title.c_str(), type);
    if (keyFilter)
        UnhookWindowsHookEx(keyFilter);
    openBoxKeys = outerKeys;
    --m_openBoxes;
    return result;
}

void StandardBoxes::showPlainMessage(HWND owner, const std::wstring &text)
{
    show(owner, text, m_title, MB_OK);
}

void StandardBoxes::showErrorBox(HWND owner, const std::wstring &text)
{
    show(owner, text, m_title, MB_OK | MB_ICONERROR);
}

bool StandardBoxes::confirmQuit(HWND owner)
{
    questionHook = SetWindowsHookExW(WH_CBT, NameQuestionButtons, nullptr, GetCurrentThreadId());
    const int result = show(owner, Wide(layout::QuitQuestion), Wide(layout::QuitQuestionTitle),
        MB_OKCANCEL | MB_ICONQUESTION);
    if (questionHook)
        UnhookWindowsHookEx(std::exchange(questionHook, nullptr));
    return result == IDOK;
}

void StandardBoxes::ShowApplicationError(const std::wstring &text)
{
    MessageBoxW(nullptr, text.c_str(), L"Application Error", MB_OK | MB_ICONERROR);
}

} // namespace rozvinka::win32
