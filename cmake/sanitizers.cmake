# AddressSanitizer and UndefinedBehaviorSanitizer for the whole tree, as an
# INTERFACE target that every target links, switched on by the asan preset.
# -fno-sanitize-recover turns every report into a failing exit.
option(ROZVINKA_SANITIZE "Build with -fsanitize=address,undefined" OFF)
add_library(project_sanitizers INTERFACE)
if(ROZVINKA_SANITIZE)
    target_compile_options(project_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Coverage instrumentation for libFuzzer (clang only), switched on by the fuzz
# preset together with the sanitizers above.
option(ROZVINKA_FUZZ "Instrument the libraries for libFuzzer and build the fuzz targets" OFF)
if(ROZVINKA_FUZZ)
    target_compile_options(project_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
