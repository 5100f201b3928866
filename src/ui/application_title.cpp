// SPDX-License-Identifier: MIT
#include "ui/application_title.h"

#include "shell/application_title.h"

namespace rozvinka {

QString ApplicationTitle(const QString &executablePath)
{
    // The view borrows the string's UTF-16 buffer without copying it; fromUtf16 below makes the
    // copy that is returned.
    const std::u16string_view path(
        reinterpret_cast<const char16_t *>(executablePath.utf16()), executablePath.size());
    const std::u16string_view name = ProgramNameOf(path, u'/');
    const QString title = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
    if (title.isEmpty())
        return title;
    // The first character keeps its case and is not raised: "kRIVKA" gives "krivka".
    return title.left(1) + title.mid(1).toLower();
}

} // namespace rozvinka
