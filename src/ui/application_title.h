// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace rozvinka {

// The name under which the program's boxes appear, from the executable's file
// name: at most its first 255 characters, what follows the last '/', cut at the
// first '.', every character but the first lower-cased. "/opt/KRIVKA.V2" gives "Krivka".
QString ApplicationTitle(const QString &executablePath);

} // namespace rozvinka
