# A few JUCE modules fail on what a damaged file or a busy host brings. Each is compiled from a copy of its main file in
# the build folder, which finds the mended files written beside it, and the rest of the module on the include path.
# Part of Juce.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/Mend.cmake)

# vrnx_write_mended_file(MODULE FILE): writes "source" as FILE of MODULE, for the copy that the next function makes.
function(vrnx_write_mended_file module file)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/juce/${module}/${file} CONTENT "@source@" @ONLY)
    set_property(GLOBAL APPEND PROPERTY VRNX_MENDED_${module} ${file})
endfunction()

# vrnx_compile_mended_module(MODULE FILE): writes "source" as FILE of MODULE, and compiles MODULE from a copy that
# finds it and any file written before. Sets VRNX_<MODULE>_COPY to the copy.
function(vrnx_compile_mended_module module file)
    set(folder ${PROJECT_BINARY_DIR}/juce/${module})
    vrnx_write_mended_file(${module} ${file})

    get_target_property(module_sources ${module} INTERFACE_SOURCES)
    list(FILTER module_sources INCLUDE REGEX "/${module}\\.cpp$")
    set(copy ${folder}/${module}.cpp)
    # The copy names the files that it takes from beside it, so that a compiler cache, which knows only the files
    # that the module included before, sees a new source whenever another file is mended.
    get_property(mended GLOBAL PROPERTY VRNX_MENDED_${module})
    file(READ ${module_sources} source)
    set(source "// Compiled with the mended ${mended}\n${source}")
    file(CONFIGURE OUTPUT ${copy} CONTENT "@source@" @ONLY)
    set_property(TARGET ${module} PROPERTY INTERFACE_SOURCES "")
    target_sources(vrnx_juce PRIVATE ${copy})
    set_source_files_properties(${copy} PROPERTIES INCLUDE_DIRECTORIES ${JUCE_MODULES_DIR}/${module})
    set(VRNX_${module}_COPY ${copy} PARENT_SCOPE)
endfunction()

# JUCE's FLAC reader takes every frame's channels from the stream information. For a frame with fewer, which a
# damaged or hostile file can have, it read pointers that the decoder never set once it had seeked.
file(READ ${JUCE_MODULES_DIR}/juce_audio_formats/codecs/juce_FlacAudioFormat.cpp source)
vrnx_mend("useSamples (buffer, (int) frame->header.blocksize)"
          "useSamples (buffer, (int) frame->header.channels, (int) frame->header.blocksize)")
vrnx_mend("buffer[], int numSamples)" "buffer[], int numFrameChannels, int numSamples)")
vrnx_mend("auto* src = buffer[i];" "auto* src = buffer[jmin (i, numFrameChannels - 1)];")
vrnx_mend("int n = i;" "int n = jmin (i, numFrameChannels - 1);")
vrnx_compile_mended_module(juce_audio_formats codecs/juce_FlacAudioFormat.cpp)

# JUCE counts the users that keep it started in a plain number, which host threads that made and closed instances at
# once miscounted: it was shut down under instances still alive, or never. The count, and the starting and shutting
# down that it decides, are now one thread's at a time, so that the last to go also shuts down before the next starts.
file(READ ${JUCE_MODULES_DIR}/juce_events/messages/juce_MessageManager.cpp source)
set(one_at_a_time "static CriticalSection& startingAndShuttingDown() { static CriticalSection lock; return lock; }")
vrnx_mend("static int numScopedInitInstances = 0;" "static int numScopedInitInstances = 0; ${one_at_a_time}")
vrnx_mend("ScopedJuceInitialiser_GUI()  {" "ScopedJuceInitialiser_GUI()  { const ScopedLock sl (startingAndShuttingDown());")
vrnx_mend("~ScopedJuceInitialiser_GUI() {" "~ScopedJuceInitialiser_GUI() { const ScopedLock sl (startingAndShuttingDown());")

# On Linux the last instance to go stops JUCE's own message thread, which marks the message manager as quitting for
# good. An instance made meanwhile kept that manager alive, and the next thread to run the messages had every one
# refused: each wait for the message thread spun for ever, and each loop that waits for an answer, as a question or a
# menu does, ended at once. A thread that becomes the message thread takes messages again and runs such loops, even
# where it has the identity of the one before, which the system may give a new thread once the old has ended; the old
# thread's quit message, should it come only now, is passed over.
vrnx_mend("void MessageManager::setCurrentThreadAsMessageThread()\n{\n"
          "void MessageManager::setCurrentThreadAsMessageThread()\n{\n    quitMessagePosted = false;\n    quitMessageReceived = false;\n")
vrnx_mend("        if (auto* mm = MessageManager::instance)\n            mm->quitMessageReceived = true;"
          "        if (auto* mm = MessageManager::instance; mm != nullptr && mm->quitMessagePosted.get() != 0)\n\
            mm->quitMessageReceived = true;")

# Any Xlib call that waits for the server's answer, as timers, repaints and focus checks make, reads the events that
# came before the answer into Xlib's own queue. The display's connection then has nothing left to read, and a loop that
# watches only the connection, as JUCE's does and a VST 3 host's, left those events there until more came: a key
# pressed while a menu was open waited for good. After each round of callbacks, what Xlib holds is handed on too
# (HeldXEvents.cpp).
if(WIN32)
    vrnx_compile_mended_module(juce_events messages/juce_MessageManager.cpp)
else()
    vrnx_write_mended_file(juce_events messages/juce_MessageManager.cpp)
    file(READ ${JUCE_MODULES_DIR}/juce_events/native/juce_linux_Messaging.cpp source)
    vrnx_mend("struct InternalRunLoop\n{" "void dispatchHeldXEvents();\nstruct InternalRunLoop\n{")
    vrnx_mend("            (*fn)();\n\n        return ! callbackStorage.empty();"
              "            (*fn)();\n\n        dispatchHeldXEvents();\n        return ! callbackStorage.empty();")
    vrnx_compile_mended_module(juce_events native/juce_linux_Messaging.cpp)
    target_sources(vrnx_juce PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HeldXEvents.cpp)
endif()

# A plug-in instance is a command manager, which signed itself and its key mappings on with the desktop as it was made:
# that list is the message thread's, and a host may make an instance on any thread, also while its message thread
# waits for that very thread. Off the message thread the two sign on when it next gets to them; one that goes before
# that was never on the list.
file(READ ${JUCE_MODULES_DIR}/juce_gui_basics/commands/juce_ApplicationCommandManager.cpp source)
set(focus_sign_on "struct VrnxFocusSignOn { \
static void add (FocusChangeListener& listener) { \
if (MessageManager::existsAndIsLockedByCurrentThread()) { Desktop::getInstance().addFocusChangeListener (&listener); return; } \
const ScopedLock sl (getLock()); getWaiting().addIfNotAlreadyThere (&listener); MessageManager::callAsync (signOnWaiting); } \
static void remove (FocusChangeListener& listener) { \
{ const ScopedLock sl (getLock()); if (getWaiting().contains (&listener)) { getWaiting().removeAllInstancesOf (&listener); return; } } \
Desktop::getInstance().removeFocusChangeListener (&listener); } \
static void signOnWaiting() { const ScopedLock sl (getLock()); \
for (auto* listener : getWaiting()) Desktop::getInstance().addFocusChangeListener (listener); getWaiting().clear(); } \
static CriticalSection& getLock() { static CriticalSection lock; return lock; } \
static Array<FocusChangeListener*>& getWaiting() { static Array<FocusChangeListener*> waiting; return waiting; } };")
vrnx_mend("namespace juce\n{\n" "namespace juce\n{\n${focus_sign_on}\n")
vrnx_mend("    Desktop::getInstance().addFocusChangeListener (this);" "    VrnxFocusSignOn::add (*this);")
vrnx_mend("    Desktop::getInstance().removeFocusChangeListener (this);" "    VrnxFocusSignOn::remove (*this);")
vrnx_write_mended_file(juce_gui_basics commands/juce_ApplicationCommandManager.cpp)
file(READ ${JUCE_MODULES_DIR}/juce_gui_basics/commands/juce_KeyPressMappingSet.cpp source)
vrnx_mend("Desktop::getInstance().addFocusChangeListener (this);" "VrnxFocusSignOn::add (*this);")
vrnx_mend("Desktop::getInstance().removeFocusChangeListener (this);" "VrnxFocusSignOn::remove (*this);")
vrnx_compile_mended_module(juce_gui_basics commands/juce_KeyPressMappingSet.cpp)

# A host embeds a VST 3 editor's window in one of its own. When the editor resized that window, the host answered
# later, and a host that had closed the editor meanwhile had the answer use it after it was gone.
if(NOT WIN32)
    file(READ ${JUCE_MODULES_DIR}/juce_gui_extra/native/juce_linux_XEmbedComponent.cpp source)
    vrnx_mend("MessageManager::callAsync ([this] {componentMovedOrResized (owner, true, true);});"
              "MessageManager::callAsync ([this, alive = Component::SafePointer<Component> (&owner)] \
{ if (alive != nullptr) componentMovedOrResized (owner, true, true); });")
    vrnx_compile_mended_module(juce_gui_extra native/juce_linux_XEmbedComponent.cpp)
endif()
