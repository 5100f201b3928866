# Debian's hardening (what dpkg-buildflags gives with hardening=+all) for every
# target that links this PRIVATE: stack protector, stack-clash protection,
# control-flow protection, fortified library calls where the code is
# optimised, a position-independent executable, and read-only relocations
# bound at start-up. The code is position independent already: Qt's targets
# compile with -fPIC, the plain libraries set POSITION_INDEPENDENT_CODE. None of these touches floating-point arithmetic. Left out of the
# sanitizer builds, whose own instrumentation covers the same ground.
add_library(project_hardening INTERFACE)
if(NOT ROZVINKA_SANITIZE)
    target_compile_options(project_hardening INTERFACE
        -fstack-protector-strong
        -fstack-clash-protection
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
    if(WIN32)
        # A Windows program: relocatable at a random address anywhere in the
        # 64-bit space, its data never executable. The stack protector and
        # the fortified calls come from GCC's libssp there. The compiler's
        # runtime is linked in too (-static), so the program is one file
        # that looks for no DLL of its own beside it, where a planted one
        # could stand.
        target_link_options(project_hardening INTERFACE
            -static -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
        target_link_libraries(project_hardening INTERFACE ssp)
    else()
        target_link_options(project_hardening INTERFACE -pie -Wl,-z,relro -Wl,-z,now)
    endif()
    # Control-flow protection is the processor's: CET on x86, branch
    # protection (pointer authentication and BTI) on 64-bit ARM.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
        target_compile_options(project_hardening INTERFACE -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        target_compile_options(project_hardening INTERFACE -mbranch-protection=standard)
    endif()
endif()
