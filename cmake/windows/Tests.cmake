# What the tests need in order to run under Wine. Part of tests/CMakeLists.txt.

set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Starting a process under Wine takes longer than most tests do, so each process runs a share of them.
function(vrnx_register_tests program)
    set(num_shares 4)

    foreach(share RANGE 1 ${num_shares})
        math(EXPR index "${share} - 1")
        add_test(NAME ${program}.${share} COMMAND ${program})
        set_tests_properties(${program}.${share} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${num_shares};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()
