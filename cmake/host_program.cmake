# A small program that runs on the build machine during the build or the
# tests, also in a cross build, where CMake's own targets are for the other
# system: there it is built by the build machine's compiler.
#
#   add_host_program(NAME SOURCE [INCLUDE_DIRECTORIES DIR...] [DEPENDS FILE...])
#
# makes the target NAME and sets NAME_PROGRAM, in the caller's scope, to the
# path of the program.
function(add_host_program name source)
    cmake_parse_arguments(PARSE_ARGV 2 host "" "" "INCLUDE_DIRECTORIES;DEPENDS")
    if(NOT CMAKE_CROSSCOMPILING)
        add_executable(${name} ${source})
        target_compile_features(${name} PRIVATE cxx_std_20)
        target_include_directories(${name} PRIVATE ${host_INCLUDE_DIRECTORIES})
        target_link_libraries(${name} PRIVATE project_warnings)
        set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        set(${name}_PROGRAM $<TARGET_FILE:${name}> PARENT_SCOPE)
        return()
    endif()
    find_program(ROZVINKA_HOST_CXX NAMES c++ g++ REQUIRED)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/${name})
    list(TRANSFORM host_INCLUDE_DIRECTORIES PREPEND -I)
    add_custom_command(OUTPUT ${program}
        COMMAND ${ROZVINKA_HOST_CXX} -std=c++20 -O1 -Wall -Wextra -Wpedantic ${host_INCLUDE_DIRECTORIES}
            ${CMAKE_CURRENT_SOURCE_DIR}/${source} -o ${program}
        DEPENDS ${source} ${host_DEPENDS}
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${program})
    set(${name}_PROGRAM ${program} PARENT_SCOPE)
endfunction()
