# The same bytes from the same sources, wherever they and the build folder
# lie: the compiler writes the folders' paths (into debug information, and
# so into the build id that hashes it, and for __FILE__) under fixed names.
# With the packaging settings at the end of CMakeLists.txt, two builds of one
# commit give the same .deb. The last map that matches a path is the one
# used, so the build folder, often inside the sources, comes last.
add_library(project_reproducible INTERFACE)
target_compile_options(project_reproducible INTERFACE
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=/usr/src/rozvinka
    -ffile-prefix-map=${CMAKE_BINARY_DIR}=/usr/src/rozvinka/build)
