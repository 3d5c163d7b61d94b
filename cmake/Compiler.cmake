# The language, the warnings and the sanitizers.

if(NOT CMAKE_BUILD_TYPE)
    message(FATAL_ERROR "Configure with a preset. If its compiler has just changed, run the same cmake --preset once more.")
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Everything ends up in one loadable library that shows a host nothing but its entry points.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(VRNX_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize lists them")

if(VRNX_SANITIZERS)
    # Line tables are all that a report needs, and they build in a fraction of the time.
    set(CMAKE_CXX_FLAGS_DEBUG -g1)
    add_compile_options(-fsanitize=${VRNX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VRNX_SANITIZERS})
endif()

# libFuzzer's targets (fuzz/) are built beside the tests, with the sanitizers. What they reach counts the edges that
# it runs through, for libFuzzer to follow: the project's sources here, and JUCE's readers of outside data in Juce.cmake.
# The tests link the same objects and do without it. Tracing each comparison as well, as libFuzzer's own option does,
# made them half as slow again.
option(VRNX_FUZZING "Build the fuzz targets, and instrument what they reach" OFF)

if(VRNX_FUZZING)
    set(VRNX_FUZZ_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

find_program(VRNX_CCACHE ccache)
find_program(VRNX_MOLD mold)

if(VRNX_CCACHE)
    # These settings let the cache work together with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VRNX_CCACHE})
    add_compile_options(
        $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fpch-preprocess>
        "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

if(VRNX_MOLD AND NOT WIN32)
    add_link_options(-fuse-ld=mold)
endif()

if(WIN32)
    # JUCE's modules have more sections than a plain object file can hold, and users have none of the compiler's DLLs.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>)
    add_link_options(-static)
endif()

# Holds a target made of the project's own sources to the project's warning level.
function(vrnx_enable_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)

    # GCC's optimiser raises these two on sound uses of std::atomic and std::optional.
    set(false_alarms -Wno-stringop-overflow -Wno-maybe-uninitialized)
    target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:GNU>:${false_alarms}>")
endfunction()

option(VRNX_COMPILE_BY_FOLDER "Compile the sources of each folder as one unit" OFF)

# Even with precompiled headers, GCC spends seconds on JUCE's templates in every unit, far more than on a file's own
# code. The price of sharing that time is that the files of one folder cannot use the same file-local name.
function(vrnx_compile_by_folder target)
    if(NOT VRNX_COMPILE_BY_FOLDER)
        return()
    endif()

    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(sources ${target} SOURCES)

    foreach(source IN LISTS sources)
        cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()
