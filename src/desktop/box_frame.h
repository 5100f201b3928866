// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <Qt>

class QWindow;

namespace rozvinka {

// The frame that the window manager gives the program's message boxes, so
// that a box can stand centred with its frame the moment it opens, without
// waiting for the window manager. It is asked for with a window that carries
// the boxes' type, decoration and size hints and is never shown; once the
// answer has come (or the request is given up), that window goes, so that
// neither the window system nor assistive technology lists it. It is asked
// again whenever a window manager appears or another takes the place of the
// one before (the root's _NET_SUPPORTING_WM_CHECK or _NET_SUPPORTED change).
namespace BoxFrame {

// Starts following the window manager for the boxes of `owner`, dialogs of
// it for the window manager, with these window flags. Call once the owner's
// native window exists; later calls do nothing.
void prepare(QWindow *owner, Qt::WindowFlags boxFlags);

// The frame that a box of `owner` gets now: as the window manager told it
// for boxes; while it has not (none that answers such requests, as twm, or
// not yet), the owner's own frame as mapped. Null margins where the owner
// stands unframed and no window manager runs (none ever did, or it has gone).
QMargins forBoxOf(QWindow *owner);

} // namespace BoxFrame

} // namespace rozvinka
