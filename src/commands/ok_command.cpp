// SPDX-License-Identifier: MIT
#include "commands/ok_command.h"

#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"

#include <stdexcept>
#include <string>

namespace rozvinka {

// Parses first and draws last: a rejected text returns a default rectangle and a zero r throws,
// both before the image is shown or the picture is asked for.
PixelRect RunOkCommand(CurveState &state, LazyPicture &picture, std::string_view dText,
    std::string_view rText, const std::function<void(std::string_view message)> &showMessage,
    const std::function<void()> &showImage)
{
    const ParameterOutcome outcome = AcceptParameters(state, dText, rText);
    switch (outcome) {
    case ParameterOutcome::DRejected:
    case ParameterOutcome::RRejected:
        showMessage(OutcomeText(outcome));
        return {};
    case ParameterOutcome::DivisionByZero:
    case ParameterOutcome::InvalidOperation:
        // std::domain_error has no constructor from a string_view, so the text is copied into a
        // string first.
        throw std::domain_error(std::string(OutcomeText(outcome)));
    case ParameterOutcome::Accepted:
        break;
    }
    showImage();
    return DrawReferenceScene(picture.get(), state);
}

} // namespace rozvinka
