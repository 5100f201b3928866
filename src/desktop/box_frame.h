// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <Qt>

class QWindow;

namespace rozvinka {

// The frame that the window manager gives the program's message boxes, so
// that a box can stand centred with its frame the moment it opens, without
// waiting for the window manager. Some window managers give a box another
// frame than they told, or put it elsewhere than asked: what the first box
// gets is learnt for the next ones. It is asked for with a window that carries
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

// How the window manager places a box of `owner`, in the X server's pixels:
// the frame it gives it, and how far from where it was asked it puts the
// client area. What was seen on an earlier box under this window manager
// (learn()); before any, the frame the window manager told for boxes or,
// while it has not (none that answers such requests, as twm, or not yet),
// the owner's own frame as mapped, and the client where it was asked. All
// null where the owner stands unframed and no window manager runs (none
// ever did, or it has gone).
struct Placement
{
    QMargins frame;
    QPoint displacement;
};
Placement expectedFor(QWindow *owner);

// What a box of `owner` was seen to get, once mapped: kept for the next
// boxes, until another window manager takes over.
void learn(QWindow *owner, const Placement &seen);

} // namespace BoxFrame

} // namespace rozvinka
