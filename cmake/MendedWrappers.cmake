# JUCE's wrappers crash or freeze on a few things that hosts do. The library is built from adjusted copies in the
# build folder. Part of Plugin.cmake.

set(mended_folder ${PROJECT_BINARY_DIR}/wrappers)

include(${CMAKE_CURRENT_LIST_DIR}/Mend.cmake)

# VST 2 resumes a plug-in that is given its very first block while suspended. For a later one it used freed buffers.
set(vst2_wrapper_folder ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST)
file(READ ${vst2_wrapper_folder}/juce_VST_Wrapper.cpp source)
vrnx_mend("if (firstProcessCallback)" "if (firstProcessCallback || ! isProcessing)")
vrnx_mend("jassert (isProcessing);" "")
vrnx_mend("#include \"../" "#include \"${vst2_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst2Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst2Wrapper.cpp)

# VST 3 copies each block into a buffer of the size that the host announced, which has to grow for a longer one.
set(vst3_header juce_audio_processors/format_types/juce_VST3Common.h)
set(grow "void makeRoom (int n) { if (n > buffer.getNumSamples()) setSize (buffer.getNumChannels(), n); }")
file(READ ${JUCE_MODULES_DIR}/${vst3_header} source)
vrnx_mend("auto* getNextChannelBuffer()" "${grow} auto* getNextChannelBuffer()")
vrnx_mend("scratchBuffer.clear();" "scratchBuffer.clear(); scratchBuffer.makeRoom (data.numSamples);")
file(CONFIGURE OUTPUT ${mended_folder}/${vst3_header} CONTENT "@source@" @ONLY)
target_include_directories(Quenza BEFORE PRIVATE ${mended_folder})

# On Linux, where two editors share the host's run loop, VST 3 let go of it as soon as one closed, and the other froze.
set(vst3_wrapper_folder ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3)
file(READ ${vst3_wrapper_folder}/juce_VST3_Wrapper.cpp source)
vrnx_mend("hostRunLoops.erase (runLoop);" "hostRunLoops.extract (runLoop);")
vrnx_mend("#include \"../" "#include \"${vst3_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst3Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst3Wrapper.cpp)
