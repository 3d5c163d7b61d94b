# JUCE's FLAC reader takes every frame's channels from the stream information. For a frame with fewer, which a
# damaged or hostile file can have, it read pointers that the decoder never set once it had seeked. The audio formats
# module is compiled from a copy in the build folder, which finds the mended reader beside it, and the rest of the
# module on the include path. Part of Juce.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/Mend.cmake)

set(formats_folder ${PROJECT_BINARY_DIR}/juce/formats)
set(formats_module ${JUCE_MODULES_DIR}/juce_audio_formats)

file(READ ${formats_module}/codecs/juce_FlacAudioFormat.cpp source)
vrnx_mend("useSamples (buffer, (int) frame->header.blocksize)"
          "useSamples (buffer, (int) frame->header.channels, (int) frame->header.blocksize)")
vrnx_mend("buffer[], int numSamples)" "buffer[], int numFrameChannels, int numSamples)")
vrnx_mend("auto* src = buffer[i];" "auto* src = buffer[jmin (i, numFrameChannels - 1)];")
vrnx_mend("int n = i;" "int n = jmin (i, numFrameChannels - 1);")
file(CONFIGURE OUTPUT ${formats_folder}/codecs/juce_FlacAudioFormat.cpp CONTENT "@source@" @ONLY)

get_target_property(format_module_sources juce_audio_formats INTERFACE_SOURCES)
list(FILTER format_module_sources INCLUDE REGEX "/juce_audio_formats\\.cpp$")
set(VRNX_FORMATS_COPY ${formats_folder}/juce_audio_formats.cpp)
configure_file(${format_module_sources} ${VRNX_FORMATS_COPY} COPYONLY)
set_property(TARGET juce_audio_formats PROPERTY INTERFACE_SOURCES "")
target_sources(vrnx_juce PRIVATE ${VRNX_FORMATS_COPY})
set_source_files_properties(${VRNX_FORMATS_COPY} PROPERTIES INCLUDE_DIRECTORIES ${formats_module})
