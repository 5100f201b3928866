// SPDX-License-Identifier: MIT
#include "ui/application_title.h"

namespace rozvinka {

// Trims the path step by step; a file name that starts with a dot leaves nothing before it and
// gives an empty title.
QString ApplicationTitle(const QString &executablePath)
{
    QString name = executablePath.left(255);
    // Without a '/' the index is -1, and mid(0) keeps the whole string.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

} // namespace rozvinka
