// SPDX-License-Identifier: MIT
// Prints the paths that the compiler writes for __FILE__ in a source file and
// in a header generated into the build folder, compiled with the program's
// own path maps. An assertion or a message that names its place would carry
// these paths into the program; the release code has none today, so the
// package's bytes alone cannot show whether they are mapped.
#include "prefix_map_probe_generated.h"

#include <cstdio>

int main()
{
    std::printf("%s\n%s\n", __FILE__, GeneratedHeaderFile());
    return 0;
}
