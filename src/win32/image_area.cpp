// SPDX-License-Identifier: MIT
#include "win32/image_area.h"

#include "win32/window_class.h"

namespace rozvinka::win32 {

namespace {

// Runs a child window that copies a lazily made picture to the screen. RegisterClass must come
// before the first construction, which looks the class up by this name. A change to the picture is
// reported through showChanges, which only marks pixels as due; WM_PAINT then reaches Procedure,
// which calls paint.
constexpr wchar_t ClassName[] = L"RozvinkaImageArea";

} // namespace

void ImageArea::RegisterClass(HINSTANCE instance)
{
    RegisterWindowClass(instance, ClassName, Procedure);
}

ImageArea::ImageArea(HWND parent, int left, int top, int width, int height)
    : m_picture(width, height)
{
    // Procedure receives messages before this call returns: m_window is still null then, but
    // m_picture is already built. The last argument is the pointer that WM_NCCREATE stores.
    m_window = CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left,
        top, width, height, parent, nullptr, GetModuleHandleW(nullptr), this);
}

void ImageArea::showChanges(const PixelRect &changed)
{
    // This comes before the empty check, so the first call that finds a picture repaints
    // everything, even if nothing changed.
    if (!m_isPictureShown && m_picture.existing()) {
        m_isPictureShown = true;
        InvalidateRect(m_window, nullptr, FALSE);
        return;
    }
    if (changed.isEmpty())
        return;
    // Right and bottom are exclusive: 2, 3, 5, 7 repaints 3 by 4 pixels.
    const RECT area { changed.left, changed.top, changed.right, changed.bottom };
    InvalidateRect(m_window, &area, FALSE);
}

void ImageArea::paint()
{
    PAINTSTRUCT paint;
    // Needed even without a picture, since it validates the update region; otherwise WM_PAINT
    // would keep coming.
    HDC context = BeginPaint(m_window, &paint);
    if (const Picture *picture = m_picture.existing()) {
        // The picture's words are 0xFFRRGGBB, which in memory is the
        // blue, green, red, unused order of a 32-bit top-down DIB.
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = picture->width();
        info.bmiHeader.biHeight = -picture->height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(picture->width()),
            static_cast<DWORD>(picture->height()), 0, 0, 0, static_cast<UINT>(picture->height()),
            picture->bits(), &info, DIB_RGB_COLORS);
    }
    EndPaint(m_window, &paint);
}

LRESULT CALLBACK ImageArea::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(
            window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    // Null for any message that comes before WM_NCCREATE, hence the checks below.
    auto *area = reinterpret_cast<ImageArea *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND:
        // Once the picture exists it covers the whole area.
        if (area && area->m_picture.existing())
            return 1;
        break;
    case WM_PAINT:
        if (area) {
            area->paint();
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace rozvinka::win32
