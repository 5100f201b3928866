// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace rozvinka {

// Runs an event handler's body. An error that escapes it is shown in the error
// box (its text followed by a full stop by the usual rule) and the program goes
// on: no exception ever crosses Qt's event loop. The box is a dialog of `owner`.
void RunGuarded(QWidget *owner, const std::function<void()> &body) noexcept;

} // namespace rozvinka
