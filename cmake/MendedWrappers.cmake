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

# Host threads that made instances at once on Linux shared one host-driven event loop, which made the first of them the
# message thread; the others waited for good for it to answer. One instance is made at a time, each on a thread that is
# the message thread while it makes it. Closing one is kept apart too: the last to close shuts JUCE down, which the next
# to be made starts again.
vrnx_mend("class JuceVSTWrapper;\n"
          "class JuceVSTWrapper;\nstatic CriticalSection& instancesComeAndGo() { static CriticalSection lock; return lock; }\n")
vrnx_mend("    Vst2::AEffect* pluginEntryPoint (Vst2::audioMasterCallback audioMaster)\n    {\n"
          "    Vst2::AEffect* pluginEntryPoint (Vst2::audioMasterCallback audioMaster)\n    {\n\
        const ScopedLock oneAtATime (instancesComeAndGo());\n")
vrnx_mend("            wrapper->dispatcher (opCode, args);\n            delete wrapper;"
          "            const ScopedLock oneAtATime (instancesComeAndGo());\n\
            wrapper->dispatcher (opCode, args);\n            delete wrapper;")

# On Linux an open editor holds the host-driven event loop, which keeps the host's thread JUCE's message thread. An
# instance closed with its editor open let go of that loop before the editor's window went, so that JUCE's own thread
# was the message thread again, and painted the window while the host's thread deleted it. The window goes first now.
vrnx_mend("            deleteAllChildren(); // note that" "            deleteAllChildren(); removeFromDesktop(); // note that")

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
# The factory's last release deleted it while another thread's GetPluginFactory took it up again, or made a second one.
# Taking it up and letting it go for the last time now exclude each other.
vrnx_mend("static JucePluginFactory* globalFactory = nullptr;"
          "static JucePluginFactory* globalFactory = nullptr; static std::mutex globalFactoryLock;")
vrnx_mend("        return true;\n    }\n\n    //==============================================================================\n    JUCE_DECLARE_VST3_COM_REF_METHODS"
          "        return true;\n    }\n\n    Steinberg::uint32 PLUGIN_API addRef() override { return (Steinberg::uint32) ++refCount; }\n\
    Steinberg::uint32 PLUGIN_API release() override { const std::lock_guard<std::mutex> guard (globalFactoryLock); \
const int r = --refCount; if (r == 0) delete this; return (Steinberg::uint32) r; }")
vrnx_mend("    if (globalFactory == nullptr)\n    {\n        globalFactory = new JucePluginFactory();"
          "    const std::lock_guard<std::mutex> guard (globalFactoryLock);\n\n\
    if (globalFactory == nullptr)\n    {\n        globalFactory = new JucePluginFactory();")

# A view that the host kept after closing its instance, as hosts may, reached the deleted processor when it was resized,
# removed or released. The view keeps its processor until it goes itself.
vrnx_mend("              owner (&ec),\n              pluginInstance (*p.get())"
          "              owner (&ec),\n              processorKeptAlive (&p),\n              pluginInstance (*p.get())")
vrnx_mend("        VSTComSmartPtr<JuceVST3EditController> owner;\n        AudioProcessor& pluginInstance;"
          "        VSTComSmartPtr<JuceVST3EditController> owner;\n\
        VSTComSmartPtr<JuceAudioProcessor> processorKeptAlive;\n        AudioProcessor& pluginInstance;")

# Once the last view was removed, the host's thread stayed JUCE's message thread without a run loop to serve it, and an
# instance made on another thread meanwhile waited for it until the view was released. JUCE's own thread takes over
# again as soon as no host loop is attached, as it does when the last view is released.
vrnx_mend("    void unregisterHandlerForFrame (IPlugFrame* plugFrame)\n    {\n"
          "    void unregisterHandlerForFrame (IPlugFrame* plugFrame)\n    {\n\
        const ScopeGuard afterwards { [this] { if (hostRunLoops.empty() && ! messageThread->isRunning()) \
hostMessageThreadState.setStateWithAction (HostMessageThreadAttached::no, [this] { messageThread->start(); }); } };\n")

# Each VST 3 instance wrote the interface that it was made for into one plain variable, which host threads that made
# instances at once wrote together. It is written only when it changes, under a lock that nothing waits in.
set(made_for_vst3 "static AudioProcessor* createVst3PluginFilter() { { static std::mutex lock; \
const std::lock_guard<std::mutex> guard (lock); auto& madeFor = PluginHostType::jucePlugInClientCurrentWrapperType; \
if (madeFor != AudioProcessor::wrapperType_VST3) madeFor = AudioProcessor::wrapperType_VST3; } \
AudioProcessor::setTypeOfNextNewPlugin (AudioProcessor::wrapperType_VST3); auto* made = ::createPluginFilter(); \
AudioProcessor::setTypeOfNextNewPlugin (AudioProcessor::wrapperType_Undefined); return made; }")
vrnx_mend("class JuceVST3Component : public Vst::IComponent," "${made_for_vst3}\nclass JuceVST3Component : public Vst::IComponent,")
vrnx_mend("createPluginFilterOfType (AudioProcessor::wrapperType_VST3).release()" "createVst3PluginFilter()")

vrnx_mend("#include \"../" "#include \"${vst3_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst3Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst3Wrapper.cpp)
