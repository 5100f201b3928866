// SPDX-License-Identifier: MIT
#pragma once

#include "picture/lazy_picture.h"

#include <windows.h>

namespace rozvinka::win32 {

// The image area: a child window that shows its picture unscaled at its
// top-left corner. Until the picture exists it paints nothing of its own, so
// the window's background shows through. It owns the picture, which is made
// at the area's size by its first use.
class ImageArea
{
public:
    ImageArea(HWND parent, int left, int top, int width, int height);
    ImageArea(const ImageArea &) = delete;
    ImageArea &operator=(const ImageArea &) = delete;

    HWND handle() const { return m_window; }
    LazyPicture &picture() { return m_picture; }
    bool isVisible() const { return IsWindowVisible(m_window) != FALSE; }
    void setVisible(bool isVisible) { ShowWindow(m_window, isVisible ? SW_SHOWNA : SW_HIDE); }

    // Asks for a repaint of the pixels a drawing operation changed; nothing
    // when it changed none. The first change after the picture came into
    // being repaints the whole area, which turns from background to picture.
    void showChanges(const PixelRect &changed);
    // Paints what is due now, before returning.
    void repaintNow() { UpdateWindow(m_window); }

    static void RegisterClass(HINSTANCE instance);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    HWND m_window = nullptr;
    LazyPicture m_picture;
    bool m_isPictureShown = false;
};

} // namespace rozvinka::win32
