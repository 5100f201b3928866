// SPDX-License-Identifier: MIT
#include "win32/main_window.h"

#include "commands/error_text.h"
#include "commands/new_input.h"
#include "commands/ok_command.h"
#include "model/tracing.h"
#include "shell/placement.h"
#include "shell/session_end.h"
#include "shell/window_layout.h"
#include "win32/text.h"
#include "win32/window_class.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace rozvinka::win32 {

namespace {

constexpr wchar_t ClassName[] = L"RozvinkaMainWindow";
constexpr UINT_PTR TickTimerId = 1;
constexpr UINT TracingPeriodMilliseconds = 10;
// A close request is answered once it has returned, as on every shell.
constexpr UINT AskToCloseMessage = WM_APP + 1;
// How far a click on a scroll bar's arrow moves.
constexpr int ScrollLine = 16;

// Control identifiers. None is IDOK or IDCANCEL, which the dialog manager
// sends for Enter and Esc: here they press no button.
enum ControlId : int {
    DFieldId = 101,
    RFieldId,
    NewInputButtonId,
    OkButtonId,
    QuitButtonId,
};

} // namespace

void MainWindow::RegisterClass(HINSTANCE instance)
{
    RegisterWindowClass(instance, ClassName, Procedure, LoadIconW(instance, L"MAINICON"));
    ImageArea::RegisterClass(instance);
}

MainWindow::MainWindow(CurveState &state, StandardBoxes &boxes, int dotsPerInch)
    : m_state(state)
    , m_boxes(boxes)
    , m_scale(dotsPerInch)
    , m_faceBrush(GetSysColorBrush(COLOR_BTNFACE))
{
    // Centred on the rectangle that spans all monitors; its own left and top
    // are not added. The outer size is the design's at every density.
    const ScreenSize desktop { GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_CYVIRTUALSCREEN) };
    const ScreenSize outer { layout::OuterWidth, layout::OuterHeight };
    const ScreenPoint position = CentredFramePosition(desktop, outer);
    CreateWindowExW(0, ClassName, Wide(layout::WindowTitle).c_str(), WS_OVERLAPPEDWINDOW,
        position.x, position.y, outer.width, outer.height, nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!m_window)
        throw std::runtime_error("Error creating window");
    createControls();
    updateScrollBars();
    if (!SetTimer(m_window, TickTimerId, TracingPeriodMilliseconds, nullptr)) {
        DestroyWindow(m_window);
        throw std::runtime_error("Not enough timers available");
    }
    m_isTicking = true;
    if (!m_ticks.isNeeded(m_state)) {
        KillTimer(m_window, TickTimerId);
        m_isTicking = false;
    }
    m_isMade = true;
}

MainWindow::~MainWindow()
{
    if (m_window)
        DestroyWindow(m_window);
    for (const auto &[design, created] : m_fonts)
        DeleteObject(created);
}

HFONT MainWindow::font(int designPixels, bool isBold)
{
    // One font for each size and weight, made once: the system sets each up
    // on its first use.
    const auto known = m_fonts.find({ designPixels, isBold });
    if (known != m_fonts.end())
        return known->second;
    // The height is the characters' own, internal leading not counted.
    HFONT created = CreateFontW(-m_scale(designPixels), 0, 0, 0, isBold ? FW_BOLD : FW_NORMAL,
        FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    m_fonts.emplace(std::pair { designPixels, isBold }, created);
    return created;
}

HWND MainWindow::addControl(const wchar_t *className, const std::wstring &text, DWORD style,
    int left, int top, int width, int height, int id, HFONT controlFont)
{
    const DWORD extendedStyle = std::wstring_view(className) == L"EDIT" ? WS_EX_CLIENTEDGE : 0;
    HWND control = CreateWindowExW(extendedStyle, className, text.c_str(),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, left, top, width, height, m_window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
    m_controlRects.push_back({ control, { left, top, left + width, top + height } });
    return control;
}

void MainWindow::createControls()
{
    const int groupLeft = m_scale(layout::GroupBox.rect.left);
    const int groupTop = m_scale(layout::GroupBox.rect.top);
    HFONT groupFont = font(layout::GroupBox.fontPixels, false);
    const auto place = [&](const wchar_t *className, const layout::ControlDesign &design,
                           DWORD style, int id, bool isInGroupBox) {
        const int left = (isInGroupBox ? groupLeft : 0) + m_scale(design.rect.left);
        const int top = (isInGroupBox ? groupTop : 0) + m_scale(design.rect.top);
        return addControl(className, Wide(design.text), style, left, top,
            m_scale(design.rect.width), m_scale(design.rect.height), id,
            isInGroupBox ? groupFont : font(design.fontPixels, false));
    };

    // The dialog manager's tab cycle follows the order in which the
    // controls are made: OK, Nové zadání, d, r, Konec, and round again.
    m_okButton = place(L"BUTTON", layout::OkButton, WS_TABSTOP | BS_PUSHBUTTON, OkButtonId, true);
    m_newInputButton = place(
        L"BUTTON", layout::NewInputButton, WS_TABSTOP | BS_PUSHBUTTON, NewInputButtonId, true);
    for (auto [field, design, id] : { std::tuple { &m_dField, &layout::DField, DFieldId },
             std::tuple { &m_rField, &layout::RField, RFieldId } }) {
        *field = place(L"EDIT", *design, WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, id, true);
        // No length limit: the system's default stops at 32767 characters.
        SendMessageW(*field, EM_SETLIMITTEXT, 0, 0);
    }
    m_quitButton
        = place(L"BUTTON", layout::QuitButton, WS_TABSTOP | BS_PUSHBUTTON, QuitButtonId, false);

    // Each label is as large as its text in its font, keeping its left edge.
    HFONT windowFont = font(DesignScale::DesignFontHeight, false);
    HDC context = GetDC(m_window);
    for (const layout::LabelDesign *design : layout::Labels) {
        HFONT parentFont = design->isInGroupBox ? groupFont : windowFont;
        HFONT labelFont
            = design->fontPixels > 0 ? font(design->fontPixels, design->isBoldRed) : parentFont;
        const std::wstring text = Wide(design->text);
        HGDIOBJ previous = SelectObject(context, labelFont);
        SIZE size {};
        GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(context, previous);
        const int left = (design->isInGroupBox ? groupLeft : 0) + m_scale(design->left);
        const int top = (design->isInGroupBox ? groupTop : 0) + m_scale(design->top);
        HWND label = addControl(
            L"STATIC", text, SS_LEFT | SS_NOPREFIX, left, top, size.cx, size.cy, -1, labelFont);
        if (design->isBoldRed)
            m_redLabels.push_back(label);
    }
    ReleaseDC(m_window, context);

    const layout::DesignRect &image = layout::ImageArea;
    m_imageArea = std::make_unique<ImageArea>(m_window, m_scale(image.left), m_scale(image.top),
        m_scale(image.width), m_scale(image.height));
    m_controlRects.push_back({ m_imageArea->handle(),
        { m_scale(image.left), m_scale(image.top), m_scale(image.left) + m_scale(image.width),
            m_scale(image.top) + m_scale(image.height) } });

    // Last, so that it lies beneath the controls that stand in it.
    place(L"BUTTON", layout::GroupBox, BS_GROUPBOX, -1, false);
}

void MainWindow::show(int showCommand)
{
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
}

bool MainWindow::takeKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    if (message.hwnd != m_window && !IsChild(m_window, message.hwnd))
        return false;
    // Enter presses the button that has the focus, once for each press: the
    // repeats of a key held down press nothing. In an entry field it
    // presses nothing at all.
    const bool isRepeat = (message.lParam & (1 << 30)) != 0;
    const bool isModified = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0;
    HWND focus = GetFocus();
    const bool isButton = focus == m_okButton || focus == m_newInputButton || focus == m_quitButton;
    if (isButton && !isRepeat && !isModified)
        SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<MainWindow *>(
            reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = m_window;
    switch (message) {
    case WM_CTLCOLORSTATIC: {
        // Labels and the group box fill their rectangle with the face colour
        // and write in the window-text colour, the "d : r =" and ":" in red.
        const auto context = reinterpret_cast<HDC>(wParam);
        const auto control = reinterpret_cast<HWND>(lParam);
        const bool isRed
            = std::find(m_redLabels.begin(), m_redLabels.end(), control) != m_redLabels.end();
        SetTextColor(context, isRed ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(m_faceBrush);
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            switch (LOWORD(wParam)) {
            case OkButtonId:
                onOkClicked();
                break;
            case NewInputButtonId:
                onNewInputClicked();
                break;
            case QuitButtonId:
                onQuitClicked();
                break;
            default:
                break;
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam == TickTimerId)
            onTick();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(m_window, focus))
                m_focusBeforeDeactivation = focus;
            return 0;
        }
        if (!m_wasActivated) {
            m_wasActivated = true;
            runGuarded([this] { onActivated(); });
        } else if (!HIWORD(wParam)) {
            // Back from a box or another program: the focus returns to where it was.
            SetFocus(m_focusBeforeDeactivation ? m_focusBeforeDeactivation : m_dField);
        }
        return 0;
    case WM_CLOSE:
        onCloseRequest();
        return 0;
    case AskToCloseMessage:
        if (askToClose())
            SendMessageW(m_window, WM_CLOSE, 0, 0);
        return 0;
    case WM_QUERYENDSESSION:
        return onSessionEndQuery() ? TRUE : FALSE;
    case WM_ENDSESSION:
        // The session ends after the question was answered Yes: no further question.
        if (wParam)
            DestroyWindow(m_window);
        return 0;
    case WM_SIZE:
        updateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0)
            onScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
        return 0;
    case WM_DESTROY:
        KillTimer(m_window, TickTimerId);
        // A window that could not be made ends no loop: the box that says
        // why would close at once.
        if (m_isMade)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void MainWindow::runGuarded(const std::function<void()> &body)
{
    const auto report = [this](std::string_view message) {
        try {
            m_boxes.showErrorBox(m_window, Wide(ErrorBoxText(message)));
        } catch (...) {
            // Nothing is left to show it with; carrying on is all that remains.
        }
    };
    try {
        body();
    } catch (const std::bad_alloc &) {
        report("Out of system resources");
    } catch (const std::exception &error) {
        report(error.what());
    } catch (...) {
        report("Unknown error");
    }
}

void MainWindow::focusField(HWND field)
{
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

void MainWindow::onActivated()
{
    m_state.currentAngle = 0.0;
    m_state.angleLimit = 0.0;
    wakeTicks();
    focusField(m_dField);
}

namespace {

std::string FieldText(HWND field)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

} // namespace

void MainWindow::onOkClicked()
{
    runGuarded([this] {
        m_imageArea->showChanges(RunOkCommand(
            m_state, m_imageArea->picture(), FieldText(m_dField), FieldText(m_rField),
            [this](std::string_view message) { m_boxes.showPlainMessage(m_window, Wide(message)); },
            [this] { setImageVisible(true); }));
        wakeTicks();
    });
}

void MainWindow::onTick()
{
    runGuarded([this] {
        m_imageArea->showChanges(m_ticks.tick(m_state, m_imageArea->picture()));
        if (!m_ticks.isNeeded(m_state)) {
            KillTimer(m_window, TickTimerId);
            m_isTicking = false;
        }
    });
}

void MainWindow::wakeTicks()
{
    m_ticks.noteChange();
    // A running timer keeps its rhythm: setting it again would restart it.
    if (m_ticks.isNeeded(m_state) && !m_isTicking)
        m_isTicking = SetTimer(m_window, TickTimerId, TracingPeriodMilliseconds, nullptr) != 0;
}

void MainWindow::onQuitClicked() { SendMessageW(m_window, WM_CLOSE, 0, 0); }

void MainWindow::onNewInputClicked()
{
    runGuarded([this] {
        SetWindowTextW(m_dField, L"");
        SetWindowTextW(m_rField, L"");
        focusField(m_dField);
        m_imageArea->showChanges(ClearForNewInput(m_state, m_imageArea->picture()));
        if (m_imageArea->isVisible())
            m_imageArea->repaintNow();
        setImageVisible(false);
        wakeTicks();
    });
}

bool MainWindow::onCloseRequest()
{
    // While a box is open the window takes no input, and that includes a
    // close request.
    switch (m_close.request(m_boxes.isOpen())) {
    case CloseProtocol::Response::Grant:
        DestroyWindow(m_window);
        return true;
    case CloseProtocol::Response::Ignore:
        return false;
    case CloseProtocol::Response::AskLater:
        PostMessageW(m_window, AskToCloseMessage, 0, 0);
        return false;
    }
    return false;
}

// True when the window is to close now.
bool MainWindow::askToClose() { return m_close.answer(isQuitConfirmed()); }

// The question, true for Yes; an error that ends it refuses, as No does.
bool MainWindow::isQuitConfirmed()
{
    bool isYes = false;
    runGuarded([this, &isYes] { isYes = m_boxes.confirmQuit(m_window); });
    return isYes;
}

bool MainWindow::onSessionEndQuery()
{
    class WindowsQuery : public SessionEndQuery
    {
    public:
        bool allowsInteraction() override { return true; }
        void release() override {}
        void cancel() override { isRefused = true; }
        bool isRefused = false;
    } query;
    AnswerSessionEnd(m_close, query, [this] { return isQuitConfirmed(); });
    return !query.isRefused;
}

void MainWindow::setImageVisible(bool isVisible)
{
    m_imageArea->setVisible(isVisible);
    updateScrollBars();
}

SIZE MainWindow::scrollExtent() const
{
    SIZE extent {};
    for (const auto &[control, rect] : m_controlRects) {
        if (!IsWindowVisible(control))
            continue;
        extent.cx = std::max<LONG>(extent.cx, rect.right);
        extent.cy = std::max<LONG>(extent.cy, rect.bottom);
    }
    return extent;
}

void MainWindow::updateScrollBars()
{
    if (m_controlRects.empty())
        return;
    // Showing or hiding one bar changes the client area, and so perhaps the
    // other: a second round settles it.
    for (int round = 0; round < 2; ++round) {
        RECT client {};
        GetClientRect(m_window, &client);
        const SIZE extent = scrollExtent();
        SCROLLINFO info { sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0 };
        info.nMax = extent.cx - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
        info.nPos = m_scroll.x;
        SetScrollInfo(m_window, SB_HORZ, &info, TRUE);
        info.nMax = extent.cy - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
        info.nPos = m_scroll.y;
        SetScrollInfo(m_window, SB_VERT, &info, TRUE);
    }
    scrollTo(GetScrollPos(m_window, SB_HORZ), GetScrollPos(m_window, SB_VERT));
}

void MainWindow::scrollTo(int x, int y)
{
    if (x == m_scroll.x && y == m_scroll.y)
        return;
    ScrollWindowEx(m_window, m_scroll.x - x, m_scroll.y - y, nullptr, nullptr, nullptr, nullptr,
        SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    m_scroll = { x, y };
}

void MainWindow::onScroll(int bar, WPARAM wParam)
{
    SCROLLINFO info { sizeof info, SIF_ALL, 0, 0, 0, 0, 0 };
    GetScrollInfo(m_window, bar, &info);
    int position = info.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        position -= ScrollLine;
        break;
    case SB_LINEDOWN:
        position += ScrollLine;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    const int last = std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
    position = std::clamp(position, info.nMin, last);
    SetScrollPos(m_window, bar, position, TRUE);
    if (bar == SB_HORZ)
        scrollTo(position, m_scroll.y);
    else
        scrollTo(m_scroll.x, position);
}

} // namespace rozvinka::win32
