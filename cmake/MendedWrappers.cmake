# JUCE's wrappers crash or freeze on a few things that hosts do. The library is built from adjusted copies in the
# build folder. Part of Plugin.cmake.

set(mended_folder ${PROJECT_BINARY_DIR}/wrappers)

include(${CMAKE_CURRENT_LIST_DIR}/Mend.cmake)

set(vst2_wrapper_folder ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST)
file(READ ${vst2_wrapper_folder}/juce_VST_Wrapper.cpp source)

# VST 2's block. A host may switch the plug-in off or on while another thread renders, which freed what the block used:
# resume and suspend now hold the callback lock, and a block that comes while the plug-in is off gets silence, where
# JUCE had the audio thread resume it and allocate. The temporary channels for outputs that a host shares or leaves
# null were allocated in the block, at twice the announced size whatever the block's: they are now made when the
# plug-in is switched on, at the announced size or 8192 samples if more, and a longer block gets silence. Null inputs
# are read as silence, and the events go through BlockEvents, which neither allocates nor takes quadratic time.
set(vst2_block_silence "template <typename FloatType> static void vrnxSilence (FloatType** outputs, int32 numOutputs, \
int32 numSamples) { if (outputs != nullptr && numSamples > 0) for (int32 i = 0; i < numOutputs; ++i) \
if (outputs[i] != nullptr) FloatVectorOperations::clear (outputs[i], numSamples); }")
vrnx_mend("class JuceVSTWrapper;" "#include \"${CMAKE_CURRENT_LIST_DIR}/BlockEvents.h\"\nclass JuceVSTWrapper;")
vrnx_mend("    MidiBuffer midiEvents;" "    MidiBuffer midiEvents; vrnx::wrappers::BlockEvents blockEvents; \
static constexpr int vrnxMinScratchLength = 8192, vrnxMaxBlockLength = 1 << 20;")
vrnx_mend("Vst2::AEffect* getAEffect() noexcept" "${vst2_block_silence}\n    Vst2::AEffect* getAEffect() noexcept")
vrnx_mend("const bool isMidiEffect = processor->isMidiEffect();" "const ScopedLock vrnxBlockLock (processor->getCallbackLock()); \
if (! isProcessing || numSamples < 0 || numSamples > tmpBuffers.processTempBuffer.getNumSamples() \
|| outputs == nullptr || (inputs == nullptr && vstEffect.numInputs > 0)) { vrnxSilence (outputs, vstEffect.numOutputs, numSamples); \
blockEvents.clear(); midiEvents.clear(); return; } \
blockEvents.moveInto (midiEvents); const bool isMidiEffect = processor->isMidiEffect();")
vrnx_mend("chan = new FloatType [(size_t) blockSize * 2];" "chan = tmpBuffers.processTempBuffer.getWritePointer (i);")
vrnx_mend("delete[] c;" "(void) c;")
vrnx_mend("memcpy (chan, inputs[i], (size_t) numSamples * sizeof (FloatType));"
          "{ if (inputs[i] != nullptr) memcpy (chan, inputs[i], (size_t) numSamples * sizeof (FloatType)); \
else FloatVectorOperations::clear (chan, numSamples); }")
vrnx_mend("    void resume()\n    {\n        if (processor != nullptr)\n        {"
          "    void resume()\n    {\n        if (processor != nullptr)\n        {\n const ScopedLock vrnxLock (processor->getCallbackLock());")
vrnx_mend("    void suspend()\n    {\n        if (processor != nullptr)\n        {"
          "    void suspend()\n    {\n        if (processor != nullptr)\n        {\n const ScopedLock vrnxLock (processor->getCallbackLock());")
vrnx_mend("midiEvents.ensureSize (2048);" "blockEvents.prepare (midiEvents); \
floatTempBuffers.processTempBuffer.setSize (vstEffect.numOutputs, jmax ((int) blockSize, vrnxMinScratchLength)); \
doubleTempBuffers.processTempBuffer.setSize (vstEffect.numOutputs, jmax ((int) blockSize, vrnxMinScratchLength));")
vrnx_mend("VSTMidiEventList::addEventsToMidiBuffer ((Vst2::VstEvents*) args.ptr, midiEvents);"
          "const ScopedLock vrnxLock (processor->getCallbackLock()); \
blockEvents.addVst2Events<Vst2::VstEvents, Vst2::VstMidiEvent, Vst2::VstMidiSysexEvent> ( \
(const Vst2::VstEvents*) args.ptr, Vst2::kVstMidiType, Vst2::kVstSysExType);")

# Arguments out of range: a block size that no host can mean is ignored, and a null pointer where the plug-in would
# write its answer gets none.
vrnx_mend("blockSize = (int32) args.value;" "if (args.value > 0 && args.value <= vrnxMaxBlockLength) blockSize = (int32) args.value;")
vrnx_mend("        auto data = (void**) args.ptr;" "        if (args.ptr == nullptr) return 0; auto data = (void**) args.ptr;")
vrnx_mend("*((Vst2::ERect**) args.ptr) = &editorRect;" "if (args.ptr != nullptr) *((Vst2::ERect**) args.ptr) = &editorRect;")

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

# Host threads that made instances at once on Linux shared one host-driven event loop, which made the first of them the
# message thread; the others waited for good for it to answer. One instance is made at a time, each on a thread that is
# the message thread while it makes it. The end of one that closes is kept apart too: the last to go shuts JUCE down,
# which the next to be made starts again. Its turn comes once it has let go of the message thread, which a thread that
# closes one waits for, and which may be making an instance meanwhile: the turn is taken as the wrapper's members go,
# and let go of after the last of them.
if(NOT WIN32)
    vrnx_mend("class JuceVSTWrapper;\n"
              "class JuceVSTWrapper;\nstatic CriticalSection& instancesComeAndGo() { static CriticalSection lock; return lock; }\n")
    vrnx_mend("    Vst2::AEffect* pluginEntryPoint (Vst2::audioMasterCallback audioMaster)\n    {\n"
              "    Vst2::AEffect* pluginEntryPoint (Vst2::audioMasterCallback audioMaster)\n    {\n\
        const ScopedLock oneAtATime (instancesComeAndGo());\n")
    vrnx_mend("\n    ScopedJuceInitialiser_GUI libraryInitialiser;\n\n"
              "\n    struct TurnToGo { std::optional<ScopedLock> held; } turnToGo;\n    ScopedJuceInitialiser_GUI libraryInitialiser;\n\n")
    set(take_turn_to_go "struct TakeTurnToGo { JuceVSTWrapper& wrapper; ~TakeTurnToGo() { \
wrapper.turnToGo.held.emplace (instancesComeAndGo()); \
wrapper.shutdownThread.isLastInstance = wrapper.messageThread.getReferenceCount() == 1; } } takeTurnToGo { *this };")
    vrnx_mend("SharedResourcePointer<MessageThread> messageThread;"
              "SharedResourcePointer<MessageThread> messageThread; ${take_turn_to_go}")
    # The editor's calls hold the host-driven loop too, and only the first to hold it is made the message thread: an
    # editor opened while a maker held it was made on a thread that was not, next to the maker. They wait their turn.
    vrnx_mend("        SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;\n       #else\n"
              "        const ScopedLock inTurn (instancesComeAndGo());\n\
        SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;\n       #else\n")
endif()

# Editor arguments. A scale factor of 0 or no number at all made the editor 0 by 0, and that was stored as its smallest
# size; factors of a millionth or a million overflowed JUCE's sizes, and brought down its renderer or the host's X
# server. Only a factor that screens have is taken, from a quarter to five, and any other is ignored.
set(reasonable_scale "(std::isfinite (scale) && scale >= 0.25f && scale <= 5.0f)")
vrnx_mend("pointer_sized_int handleSetContentScaleFactor ([[maybe_unused]] float scale, [[maybe_unused]] bool force = false)\n    {"
          "pointer_sized_int handleSetContentScaleFactor ([[maybe_unused]] float scale, [[maybe_unused]] bool force = false)\n    { \
if (! ${reasonable_scale}) return 0;")

# On Linux an open editor holds the host-driven event loop, which keeps the host's thread JUCE's message thread. An
# instance closed with its editor open let go of that loop before the editor's window went, so that JUCE's own thread
# was the message thread again, and painted the window while the host's thread deleted it. The window goes first now.
vrnx_mend("            deleteAllChildren(); // note that" "            deleteAllChildren(); removeFromDesktop(); // note that")

# X errors, VST 2: the filter that keeps the editor's errors from ending the host goes with the editor's window.
vrnx_mend("#include <juce_audio_processors/format_types/juce_VSTCommon.h>"
          "#include <juce_audio_processors/format_types/juce_VSTCommon.h>\n#include \"frame/XErrorFilter.h\"")
vrnx_mend("editorComp = nullptr;" "editorComp = nullptr; vrnx::XErrorFilter::removeOnceNoWindowIsLeft();")

vrnx_mend("#include \"../" "#include \"${vst2_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst2Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst2Wrapper.cpp)

# VST 3's block copied a vector for each bus. Its events take the road of VST 2's, sysex included, which JUCE copied
# into a message of its own, on the heap.
set(vst3_header juce_audio_processors/format_types/juce_VST3Common.h)
file(READ ${JUCE_MODULES_DIR}/${vst3_header} source)
vrnx_mend("const auto mapping = map[busIndex];" "const auto& mapping = map[busIndex];")
vrnx_mend("static void toMidiBuffer (MidiBuffer& result, Steinberg::Vst::IEventList& eventList)"
          "template <typename Events> static void toMidiBuffer (Events& result, Steinberg::Vst::IEventList& eventList)")
vrnx_mend("            if (const auto message = toMidiMessage (e))\n                result.addEvent (*message, e.sampleOffset);"
          "            if (e.type == Steinberg::Vst::Event::kDataEvent) { \
if (e.data.type == Steinberg::Vst::DataEvent::kMidiSysEx) \
result.addSysExBody (e.data.bytes, (int) jmin<Steinberg::uint32> (e.data.size, 0x7fffffff), e.sampleOffset); } \
else if (const auto message = toMidiMessage (e)) result.add (*message, e.sampleOffset);")
file(CONFIGURE OUTPUT ${mended_folder}/${vst3_header} CONTENT "@source@" @ONLY)
target_include_directories(Quenza BEFORE PRIVATE ${mended_folder})

# On Linux, where two editors share the host's run loop, VST 3 let go of it as soon as one closed, and the other froze.
set(vst3_wrapper_folder ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3)
file(READ ${vst3_wrapper_folder}/juce_VST3_Wrapper.cpp source)
vrnx_mend("hostRunLoops.erase (runLoop);" "hostRunLoops.extract (runLoop);")

# VST 3's block, against setupProcessing and setActive on another thread, which rebuilt its buffers while it ran: all
# three hold the callback lock, and a block that comes while the plug-in is inactive gets silence. The block's buffer is
# made when preparing, at the announced size or 8192 samples if more, where it grew inside the block; a longer block
# gets silence, and so do negative counts and buses without their array.
set(vst3_block "tresult PLUGIN_API process (Vst::ProcessData& host) override { \
if (pluginInstance == nullptr) return kResultFalse; \
const ScopedLock vrnxLock (pluginInstance->getCallbackLock()); \
if (host.numSamples < 0 || host.numInputs < 0 || host.numOutputs < 0) return kInvalidArgument; \
auto data = host; const auto isWhole = (data.numInputs == 0 || data.inputs != nullptr) \
&& (data.numOutputs == 0 || data.outputs != nullptr); \
if (data.inputs == nullptr) data.numInputs = 0; if (data.outputs == nullptr) data.numOutputs = 0; \
if (active && isWhole && data.numSamples <= vrnxScratchLength) return vrnxProcess (data); \
for (Steinberg::int32 i = 0; i < data.numOutputs; ++i) for (Steinberg::int32 c = 0; c < data.outputs[i].numChannels; ++c) { \
if (auto** f = data.outputs[i].channelBuffers32; f != nullptr && processSetup.symbolicSampleSize == Vst::kSample32) \
{ if (f[c] != nullptr) FloatVectorOperations::clear (f[c], (int) data.numSamples); } \
else if (auto** d = data.outputs[i].channelBuffers64; d != nullptr && d[c] != nullptr) \
FloatVectorOperations::clear (d[c], (int) data.numSamples); } \
return kResultTrue; } \
tresult vrnxProcess (Vst::ProcessData& data)")
vrnx_mend("tresult PLUGIN_API process (Vst::ProcessData& data) override" "${vst3_block}")
vrnx_mend("#include <juce_audio_processors/format_types/juce_VST3Common.h>"
          "#include <juce_audio_processors/format_types/juce_VST3Common.h>\n#include \"${CMAKE_CURRENT_LIST_DIR}/BlockEvents.h\"")
vrnx_mend("    MidiBuffer midiBuffer;" "    MidiBuffer midiBuffer; vrnx::wrappers::BlockEvents blockEvents; int vrnxScratchLength = 0; \
static constexpr int vrnxMinScratchLength = 8192, vrnxMaxBlockLength = 1 << 20;")
vrnx_mend("        auto& p = getPluginInstance();" "        auto& p = getPluginInstance(); const ScopedLock vrnxLock (p.getCallbackLock());")
vrnx_mend("midiBuffer.ensureSize (2048);" "blockEvents.prepare (midiBuffer);")
vrnx_mend("bufferMapper.prepare (bufferSize);"
          "vrnxScratchLength = jmax (bufferSize, vrnxMinScratchLength); bufferMapper.prepare (vrnxScratchLength);")
vrnx_mend("MidiEventList::toMidiBuffer (midiBuffer, *data.inputEvents);" "MidiEventList::toMidiBuffer (blockEvents, *data.inputEvents);")
vrnx_mend("midiBuffer.addEvent (MidiMessage::" "blockEvents.add (MidiMessage::")
vrnx_mend("        if (data.numSamples != 0 || data.numInputs != 0 || data.numOutputs != 0)"
          "        blockEvents.moveInto (midiBuffer);\n        if (data.numSamples != 0 || data.numInputs != 0 || data.numOutputs != 0)")
vrnx_mend("        const auto willBeActive = (state != 0);"
          "        const ScopedLock vrnxLock (getPluginInstance().getCallbackLock()); const auto willBeActive = (state != 0);")
vrnx_mend("ScopedInSetupProcessingSetter inSetupProcessingSetter (juceVST3EditController);"
          "const ScopedLock vrnxLock (getPluginInstance().getCallbackLock()); \
if (newSetup.maxSamplesPerBlock <= 0 || newSetup.maxSamplesPerBlock > vrnxMaxBlockLength) return kResultFalse; \
ScopedInSetupProcessingSetter inSetupProcessingSetter (juceVST3EditController);")
# Some hosts switch buses while the plug-in is active, and may set arrangements while another thread switches it on:
# both rebuilt the channel maps that a block reads, so they hold the callback lock too. JUCE answers such a host as
# before, but no longer asserts, which only a debug build's tests heard.
vrnx_mend("        // The host is misbehaving! The plugin must be deactivated before setting new arrangements.\n        jassert (! active);"
          "        const ScopedLock vrnxLock (pluginInstance->getCallbackLock());")
vrnx_mend("        if (active)\n        {\n            // The host is misbehaving! The plugin must be deactivated before setting new arrangements.\n\
            jassertfalse;\n            return kResultFalse;"
          "        const ScopedLock vrnxLock (pluginInstance->getCallbackLock());\n\n        if (active)\n        {\n\
            return kResultFalse;")

# Indices out of range from the host: a class beyond the factory's, or a bus, channel or controller beyond the table.
vrnx_mend("if (auto& entry = classes[(size_t) index])"
          "if (! isPositiveAndBelow (index, (Steinberg::int32) classes.size())) return kInvalidArgument; \
if (auto& entry = classes[(size_t) index])")
vrnx_mend("resultID = midiControllerToParameter[channel][midiControllerNumber];"
          "if (busIndex != 0 || ! isPositiveAndBelow ((int) channel, (int) numMIDIChannels) \
|| ! isPositiveAndBelow ((int) midiControllerNumber, (int) Vst::kCountCtrlNumber)) return kResultFalse; \
resultID = midiControllerToParameter[channel][midiControllerNumber];")
# A host that asks for an instance without saying where to put it, or of what, is refused.
vrnx_mend("        *obj = nullptr;\n\n        TUID tuid;"
          "        if (obj == nullptr || cid == nullptr || sourceIid == nullptr) return kInvalidArgument;\n\
        *obj = nullptr;\n\n        TUID tuid;")

# The host's run loop calls for the display's connection only when it has something to read: after any descriptor, what
# Xlib already holds is handed on too (MendedModules.cmake).
vrnx_mend("class EventHandler final" "void dispatchHeldXEvents();\nclass EventHandler final")
vrnx_mend("LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);"
          "LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd); dispatchHeldXEvents();")

# How VST 3 reads a state from the host.
# - Every state ends in JUCE's own trailer: a tree, its 8-byte size and "JUCEPrivateData". JUCE took the size on trust
#   and read wherever it pointed, and read the tree by recursion, one level for each that the state claimed. A trailer
#   whose size does not fit the block, or whose tree is not as JUCE writes one, is ignored, and the whole block is the
#   plug-in's own state (JucePrivateData.cpp).
# - A host's stream may give fewer bytes than asked for; each piece was written over the one before.
vrnx_mend("\nclass JuceVST3Component;"
          "\nclass JuceVST3Component; bool isSoundJucePrivateData (const char*, uint64, size_t);")
vrnx_mend("if (magic == kJucePrivateDataIdentifier)"
          "if (magic == kJucePrivateDataIdentifier && isSoundJucePrivateData (buffer, size, jucePrivDataIdentifierSize))")
vrnx_mend("state->read (block.getData(), static_cast<int32> (block.getSize()), &bytesRead)"
          "state->read (static_cast<char*> (block.getData()) + len, static_cast<int32> (block.getSize()) - len, &bytesRead)")
target_sources(Quenza PRIVATE ${CMAKE_CURRENT_LIST_DIR}/JucePrivateData.cpp)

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

# Making a VST 3 instance waited for the message thread, which a host's main thread with a view attached is, and which
# may be waiting for the thread that makes it: the component's links to its processor and its controller were set
# through a temporary, whose end took the message thread's lock to let go of nothing. A link is set in place now, and
# the lock is taken only to let go of something, which may be the last of it.
vrnx_mend("        LockedVSTComSmartPtr& operator= (const LockedVSTComSmartPtr&) = default;"
          "        LockedVSTComSmartPtr& operator= (const LockedVSTComSmartPtr& other) { return *this = other.ptr; }\n\
        LockedVSTComSmartPtr& operator= (const VSTComSmartPtr<T>& other) { if (ptr == nullptr) ptr = other; \
else { const MessageManagerLock mmLock; ptr = other; } return *this; }")
vrnx_mend("            const MessageManagerLock mmLock;\n            ptr = {};"
          "            if (ptr == nullptr) return;\n            const MessageManagerLock mmLock;\n            ptr = {};")
vrnx_mend("        juceVST3EditController = {};" "        juceVST3EditController = VSTComSmartPtr<JuceVST3EditController>{};")

# Editor arguments, VST 3. A huge size in onSize overflowed JUCE's image of the window: it is held to what
# checkSizeConstraint gives, which for an editor that the host cannot resize is its own size. That takes its corners
# within 2^24 of the origin first, where JUCE's sums of them overflowed. Scale factors are taken as in VST 2.
set(bound_size "ViewRect boundSize (const ViewRect& size) { \
const auto extent = [] (Steinberg::int32 from, Steinberg::int32 to) \
{ return (Steinberg::int32) jlimit<int64> (0, 1 << 16, (int64) to - (int64) from); }; \
ViewRect bounded { 0, 0, extent (size.left, size.right), extent (size.top, size.bottom) }; \
if (component != nullptr && component->pluginEditor != nullptr) checkSizeConstraint (&bounded); \
return bounded; }")
vrnx_mend("tresult PLUGIN_API onSize (ViewRect* newSize) override"
          "${bound_size} tresult PLUGIN_API onSize (ViewRect* newSize) override")
# Where the host has no run loop for it yet, the plug-in's own thread runs the messages, and the view is resized under
# its lock, as attached() makes its window. A host may also resize from a thread of its own, while its message thread
# waits for that thread: the lock waited for good. It is borrowed with the usual patience, and a size that cannot be
# taken in time is refused.
vrnx_mend("#include <juce_audio_processors/utilities/juce_FlagCache.h>"
          "#include <juce_audio_processors/utilities/juce_FlagCache.h>\n#include \"frame/BorrowedMessageThread.h\"")
vrnx_mend("rect = convertFromHostBounds (*newSize);"
          "const vrnx::BorrowedMessageThread resizing; if (! resizing.wasGained()) return kResultFalse; \
rect = convertFromHostBounds (boundSize (*newSize));")
vrnx_mend("const Steinberg::IPlugViewContentScaleSupport::ScaleFactor factor) override\n        {"
          "const Steinberg::IPlugViewContentScaleSupport::ScaleFactor factor) override\n        { \
if (const auto scale = factor; ! ${reasonable_scale}) return kInvalidArgument;")
vrnx_mend("tresult PLUGIN_API checkSizeConstraint (ViewRect* rectToCheck) override\n        {\n"
          "tresult PLUGIN_API checkSizeConstraint (ViewRect* rectToCheck) override\n        {\n\
            if (rectToCheck != nullptr) for (auto* corner : { &rectToCheck->left, &rectToCheck->top, &rectToCheck->right, \
&rectToCheck->bottom }) *corner = jlimit (-(1 << 24), 1 << 24, (int) *corner);\n")

# Each VST 3 instance wrote the interface that it was made for into one plain variable, which host threads that made
# instances at once wrote together. It is written only when it changes, under a lock that nothing waits in.
set(made_for_vst3 "static AudioProcessor* createVst3PluginFilter() { { static std::mutex lock; \
const std::lock_guard<std::mutex> guard (lock); auto& madeFor = PluginHostType::jucePlugInClientCurrentWrapperType; \
if (madeFor != AudioProcessor::wrapperType_VST3) madeFor = AudioProcessor::wrapperType_VST3; } \
AudioProcessor::setTypeOfNextNewPlugin (AudioProcessor::wrapperType_VST3); auto* made = ::createPluginFilter(); \
AudioProcessor::setTypeOfNextNewPlugin (AudioProcessor::wrapperType_Undefined); return made; }")
vrnx_mend("class JuceVST3Component : public Vst::IComponent," "${made_for_vst3}\nclass JuceVST3Component : public Vst::IComponent,")
vrnx_mend("createPluginFilterOfType (AudioProcessor::wrapperType_VST3).release()" "createVst3PluginFilter()")

# X errors, VST 3, as for VST 2.
vrnx_mend("#include <juce_audio_processors/utilities/juce_FlagCache.h>"
          "#include <juce_audio_processors/utilities/juce_FlagCache.h>\n#include \"frame/XErrorFilter.h\"")
vrnx_mend("                component = nullptr;"
          "                component = nullptr; vrnx::XErrorFilter::removeOnceNoWindowIsLeft();")

vrnx_mend("#include \"../" "#include \"${vst3_wrapper_folder}/../")
file(CONFIGURE OUTPUT ${mended_folder}/Vst3Wrapper.cpp CONTENT "@source@" @ONLY)
target_sources(Quenza PRIVATE ${mended_folder}/Vst3Wrapper.cpp)
