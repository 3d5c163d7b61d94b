# JUCE's wrappers crash or freeze on a few things that hosts do. The library is built from adjusted copies in the
# build folder. Part of Plugin.cmake.

set(mended_folder ${PROJECT_BINARY_DIR}/wrappers)

include(${CMAKE_CURRENT_LIST_DIR}/Mend.cmake)

# VST 2 resumes a plug-in that is given its very first block while suspended. For a later one it used freed buffers.
set(vst2_wrapper_folder ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST)
file(READ ${vst2_wrapper_folder}/juce_VST_Wrapper.cpp source)
vrnx_mend("if (firstProcessCallback)" "if (firstProcessCallback || ! isProcessing)")
vrnx_mend("jassert (isProcessing);" "")

# Its one chunk was replaced by each save and freed by each restore, while a host on another thread still copied it.
# Each thread now keeps its own last chunk, until it saves again or the chunk is older than the two seconds JUCE gives.
set(kept_chunks "struct KeptChunk { juce::MemoryBlock memory; uint32 time = 0; }; \
std::map<std::thread::id, KeptChunk> keptChunks; \
void forgetOldChunks() { const auto now = juce::Time::getApproximateMillisecondCounter(); \
for (auto i = keptChunks.begin(); i != keptChunks.end();) i = now - i->second.time > 2000 ? keptChunks.erase (i) : std::next (i); }")
vrnx_mend("#include <juce_core/juce_core.h>" "#include <juce_core/juce_core.h>\n#include <map>\n#include <thread>")
vrnx_mend("juce::MemoryBlock chunkMemory;" "${kept_chunks} juce::MemoryBlock chunkMemory;")
vrnx_mend("if (chunkMemoryTime > 0" "if (! keptChunks.empty()")
vrnx_mend("chunkMemory.reset();" "forgetOldChunks();")
vrnx_mend("chunkMemory = std::move (block);" "auto& kept = keptChunks[std::this_thread::get_id()]; \
kept.memory = std::move (block); kept.time = juce::Time::getApproximateMillisecondCounter();")
vrnx_mend("*data = (void*) chunkMemory.getData();" "*data = (void*) kept.memory.getData();")
vrnx_mend("return (int32) chunkMemory.getSize();" "return (int32) kept.memory.getSize();")

# A host that closed the editor while a value box was open, which is modal, had it kept for later on the window that the
# host had destroyed; the host died when the next editor opened. The box closes with the editor, and so does any dialog.
vrnx_mend("if (auto* modalComponent = Component::getCurrentlyModalComponent())"
          "while (auto* modalComponent = Component::getCurrentlyModalComponent())")
# Off the message thread a box only asks to close later, and stays modal meanwhile: the editor then goes later too, or,
# where it cannot wait, at once, as before.
vrnx_mend("if (canDeleteLaterIfModal)" "if (modalComponent->isCurrentlyModal (false) && ! canDeleteLaterIfModal) break; \
if (canDeleteLaterIfModal && modalComponent->isCurrentlyModal (false))")

# On Linux the last instance to go stopped the plug-in's message thread and then shut JUCE down on the host's thread,
# which was then no message thread: the windows, timers and broadcasters that JUCE deletes at shutdown were deleted off
# it, and a fade still under way stopped its timer there. With the message thread stopped, the host's thread takes its
# place for the shutdown, as it does whenever the host drives the event loop.
set(shutdown_thread "struct ShutdownThread { bool isLastInstance = false; ~ShutdownThread() { if (isLastInstance) \
MessageManager::getInstance()->setCurrentThreadAsMessageThread(); } } shutdownThread;")
vrnx_mend("SharedResourcePointer<MessageThread> messageThread;"
          "${shutdown_thread} SharedResourcePointer<MessageThread> messageThread;")
vrnx_mend("            MessageManagerLock mmLock;"
          "            MessageManagerLock mmLock; shutdownThread.isLastInstance = messageThread.getReferenceCount() == 1;")

# Editor arguments, VST 2: a scale factor of 0 or no number at all made the editor 0 by 0, and that was stored as its
# smallest size. A factor that is not finite and positive is ignored.
vrnx_mend("pointer_sized_int handleSetContentScaleFactor ([[maybe_unused]] float scale, [[maybe_unused]] bool force = false)\n    {"
          "pointer_sized_int handleSetContentScaleFactor ([[maybe_unused]] float scale, [[maybe_unused]] bool force = false)\n    { \
if (! (std::isfinite (scale) && scale > 0.0f)) return 0;")

# X errors, VST 2: the filter that keeps the editor's errors from ending the host goes with the editor's window.
vrnx_mend("#include <juce_audio_processors/format_types/juce_VSTCommon.h>"
          "#include <juce_audio_processors/format_types/juce_VSTCommon.h>\n#include \"frame/XErrorFilter.h\"")
vrnx_mend("editorComp = nullptr;" "editorComp = nullptr; vrnx::XErrorFilter::removeOnceNoWindowIsLeft();")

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

# The host's run loop calls for the display's connection only when it has something to read: after any descriptor, what
# Xlib already holds is handed on too (MendedModules.cmake).
vrnx_mend("class EventHandler final" "void dispatchHeldXEvents();\nclass EventHandler final")
vrnx_mend("LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);"
          "LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd); dispatchHeldXEvents();")
# Editor arguments, VST 3. A huge size in onSize overflowed JUCE's image of the window: it is held to what
# checkSizeConstraint gives, which for an editor that the host cannot resize is its own size. A scale factor that is not
# finite and positive made the view 0 by 0 from then on, and that was stored: it is ignored.
set(bound_size "ViewRect boundSize (const ViewRect& size) { \
const auto extent = [] (Steinberg::int32 from, Steinberg::int32 to) \
{ return (Steinberg::int32) jlimit<int64> (0, 1 << 16, (int64) to - (int64) from); }; \
ViewRect bounded { 0, 0, extent (size.left, size.right), extent (size.top, size.bottom) }; \
if (component != nullptr && component->pluginEditor != nullptr) checkSizeConstraint (&bounded); \
return bounded; }")
vrnx_mend("tresult PLUGIN_API onSize (ViewRect* newSize) override"
          "${bound_size} tresult PLUGIN_API onSize (ViewRect* newSize) override")
# Where the host has no run loop for it yet, the plug-in's own thread runs the messages, and the view is resized under
# its lock, as attached() makes its window.
vrnx_mend("rect = convertFromHostBounds (*newSize);"
          "const MessageManagerLock resizing; rect = convertFromHostBounds (boundSize (*newSize));")
vrnx_mend("const Steinberg::IPlugViewContentScaleSupport::ScaleFactor factor) override\n        {"
          "const Steinberg::IPlugViewContentScaleSupport::ScaleFactor factor) override\n        { \
if (! (std::isfinite (factor) && factor > 0.0f)) return kInvalidArgument;")

# X errors, VST 3, as for VST 2.
vrnx_mend("#include <juce_audio_processors/utilities/juce_FlagCache.h>"
          "#include <juce_audio_processors/utilities/juce_FlagCache.h>\n#include \"frame/XErrorFilter.h\"")
vrnx_mend("                component = nullptr;"
          "                component = nullptr; vrnx::XErrorFilter::removeOnceNoWindowIsLeft();")

vrnx_mend("#include \"../" "#include \"${vst3_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst3Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst3Wrapper.cpp)
