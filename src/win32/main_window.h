// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "model/tracing.h"
#include "shell/close_protocol.h"
#include "shell/design_scale.h"
#include "win32/image_area.h"
#include "win32/standard_boxes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <windows.h>

namespace rozvinka::win32 {

// The one window of the program, built from the designed layout with the
// system's standard controls: labels, entry fields and buttons in the
// classic three-dimensional look, the captioned group box, the image area
// and the 10 ms tracing timer. The handlers are thin and call the plain
// commands on the program's CurveState, which lives outside the window.
class MainWindow
{
public:
    // Makes the window, hidden, centred on the rectangle that spans all
    // monitors. May throw std::runtime_error("Not enough timers available").
    MainWindow(CurveState &state, StandardBoxes &boxes, int dotsPerInch);
    ~MainWindow();
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    HWND handle() const { return m_window; }
    void show(int showCommand);

    // Keys that the window's keyboard rules take before the dialog manager
    // sees them: Enter presses the focused button, and presses nothing
    // elsewhere. True when the message was taken.
    bool takeKey(const MSG &message);

    static void RegisterClass(HINSTANCE instance);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    HFONT font(int designPixels, bool isBold);
    HWND addControl(const wchar_t *className, const std::wstring &text, DWORD style, int left,
        int top, int width, int height, int id, HFONT font);

    void onActivated();
    void onOkClicked();
    void onTick();
    void onQuitClicked();
    void onNewInputClicked();
    bool onCloseRequest();
    bool askToClose();
    bool isQuitConfirmed();
    bool onSessionEndQuery();

    // Runs an event handler's body: an error that escapes it is shown in
    // the error box and the program goes on.
    void runGuarded(const std::function<void()> &body);
    void focusField(HWND field);
    void setImageVisible(bool isVisible);
    // After a command: the timer runs again where a tick has work.
    void wakeTicks();

    // Scroll bars when the client area is smaller than the visible controls' extent.
    SIZE scrollExtent() const;
    void updateScrollBars();
    void scrollTo(int x, int y);
    void onScroll(int bar, WPARAM wParam);

    CurveState &m_state;
    // The timer sleeps while a tick would change nothing.
    TracingTicks m_ticks;
    bool m_isTicking = false;
    StandardBoxes &m_boxes;
    DesignScale m_scale;
    CloseProtocol m_close;
    HWND m_window = nullptr;
    // By design size and boldness.
    std::map<std::pair<int, bool>, HFONT> m_fonts;
    HBRUSH m_faceBrush = nullptr;
    HWND m_dField = nullptr;
    HWND m_rField = nullptr;
    HWND m_okButton = nullptr;
    HWND m_newInputButton = nullptr;
    HWND m_quitButton = nullptr;
    std::vector<HWND> m_redLabels;
    std::unique_ptr<ImageArea> m_imageArea;
    // Every control on the window with its designed rectangle, scaled, for
    // the extent beyond which the window scrolls.
    std::vector<std::pair<HWND, RECT>> m_controlRects;
    POINT m_scroll {};
    HWND m_focusBeforeDeactivation = nullptr;
    bool m_wasActivated = false;
    bool m_isMade = false; // with its controls and its timer
};

} // namespace rozvinka::win32
