# One place for the compiler warnings; every target links this PRIVATE.
# Warnings become errors only through the ci preset (CMAKE_COMPILE_WARNING_AS_ERROR),
# so a newer compiler with new warnings does not break a user's build.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wnon-virtual-dtor
    -Wold-style-cast
    -Wcast-align
    -Woverloaded-virtual
    -Wnull-dereference
    -Wimplicit-fallthrough
)
