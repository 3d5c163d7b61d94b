# What the tests need in order to run under Wine. Part of tests/CMakeLists.txt.

set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Starting a process under Wine takes longer than most tests do, so a program runs all of its tests in one. They take
# turns, since on Windows a window of another process would catch the clicks that are meant for the one below it.
function(vrnx_register_tests program)
    add_test(NAME ${program} COMMAND ${program})
    set_tests_properties(${program} PROPERTIES RESOURCE_LOCK desktop)
endfunction()
