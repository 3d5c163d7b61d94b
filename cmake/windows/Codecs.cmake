# Gives vrnx_juce its codecs on Windows, where Debian has only zlib ready-made.

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-codecs
    OUTPUT_VARIABLE codecs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(VRNX_WINDOWS_CODECS ${codecs}) # and expat, which src/ links

target_include_directories(vrnx_juce PRIVATE ${codecs}/include)
target_compile_definitions(vrnx_juce PRIVATE FLAC__NO_DLL)

foreach(library FLAC vorbisenc vorbisfile vorbis ogg)
    target_link_libraries(vrnx_juce PRIVATE ${codecs}/lib/lib${library}.a)
endforeach()

target_link_libraries(vrnx_juce PRIVATE z)
target_sources(vrnx_juce PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WindowsMedia.cpp)

# The product reads no images, but JUCE has no switch for PNG and JPEG. Compiled from another folder, its graphics
# module looks its parts up on the include path, where it meets the two in image_formats/ first.
get_target_property(graphics_sources juce_graphics INTERFACE_SOURCES)
list(FILTER graphics_sources INCLUDE REGEX "/juce_graphics\\.cpp$")
set(graphics_copy ${PROJECT_BINARY_DIR}/juce/juce_graphics.cpp)
configure_file(${graphics_sources} ${graphics_copy} COPYONLY)
set_property(TARGET juce_graphics PROPERTY INTERFACE_SOURCES "")
target_sources(vrnx_juce PRIVATE ${graphics_copy})
set_source_files_properties(${graphics_copy} PROPERTIES
    INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR};${JUCE_MODULES_DIR}/juce_graphics")
