// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <Qt>

class QWindow;

namespace rozvinka {

// The frame that the window manager gives the program's message boxes, so
// that a box can stand centred with its frame the moment it opens, without
// waiting for the window manager. It is asked for once, with a window that
// carries the boxes' type, decoration and size hints and is never shown;
// once the answer has come (or the request is given up), that window goes,
// so that neither the window system nor assistive technology lists it.
namespace BoxFrame {

// Asks for the frame of boxes with these window flags, dialogs of `owner`
// for the window manager. Call once the owner is shown; later calls do
// nothing. Where nobody answers frame requests, nothing is made.
void prepare(QWindow *owner, Qt::WindowFlags boxFlags);

// The frame as the window manager told it; null margins while it is not known.
QMargins known();

} // namespace BoxFrame

} // namespace rozvinka
