// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "picture/lazy_picture.h"

#include <functional>
#include <string_view>

namespace rozvinka {

// The OK command whole, with what the window shows left to the window: a
// rejected text's message goes to `showMessage`, for the plain box; r = 0
// throws std::domain_error with the error's text, for the error box that
// reports any error that ends a handler; accepted numbers have the window
// `showImage` and then the reference scene drawn on the picture, which this
// first use creates. The texts are UTF-8. Returns the pixels changed.
PixelRect RunOkCommand(CurveState &state, LazyPicture &picture, std::string_view dText,
    std::string_view rText, const std::function<void(std::string_view message)> &showMessage,
    const std::function<void()> &showImage);

} // namespace rozvinka
