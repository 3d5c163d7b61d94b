# Compiles the JUCE modules once, into vrnx_juce, for everything else to link.

# The modules are sources, so the machine's own serve a cross build too.
find_package(JUCE CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/lib/x86_64-linux-gnu/cmake)

add_library(vrnx_juce STATIC)

target_link_libraries(vrnx_juce
    PRIVATE
        juce::juce_audio_formats
        juce::juce_audio_processors
        juce::juce_cryptography
        juce::juce_opengl)

# Debian's JUCE comes without its bundled codecs.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Codecs.cmake)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng libjpeg zlib flac vorbis vorbisenc vorbisfile ogg)
    target_link_libraries(vrnx_juce PUBLIC PkgConfig::CODECS)
endif()

target_compile_definitions(vrnx_juce
    PUBLIC
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_STANDALONE_APPLICATION=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
    INTERFACE
        $<TARGET_PROPERTY:vrnx_juce,COMPILE_DEFINITIONS>)

include(${CMAKE_CURRENT_LIST_DIR}/MendedModules.cmake)

target_include_directories(vrnx_juce SYSTEM INTERFACE $<TARGET_PROPERTY:vrnx_juce,INCLUDE_DIRECTORIES>)
target_compile_options(vrnx_juce PRIVATE -w)

# JUCE's GIF reader, which decodes its dragging-hand cursor, harmlessly reads the two bytes before a member array.
# Its FLAC reader shifts negative samples to the left.
if(VRNX_SANITIZERS MATCHES undefined)
    get_target_property(graphics_sources juce::juce_graphics INTERFACE_SOURCES)
    set_source_files_properties(${graphics_sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=bounds)

    set_source_files_properties(${VRNX_juce_audio_formats_COPY} PROPERTIES COMPILE_OPTIONS -fno-sanitize=shift-base)
endif()

# Where JUCE reads what comes from outside: text and documents, trees, streams and audio files.
if(VRNX_FUZZING)
    get_target_property(core_sources juce::juce_core INTERFACE_SOURCES)
    get_target_property(data_structure_sources juce::juce_data_structures INTERFACE_SOURCES)
    set_property(SOURCE ${core_sources} ${data_structure_sources} ${VRNX_juce_audio_formats_COPY}
        APPEND PROPERTY COMPILE_OPTIONS ${VRNX_FUZZ_OPTIONS})
endif()

# What nearly every source file includes, and therefore what is worth precompiling.
set(VRNX_JUCE_HEADERS
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h>)
