#pragma once

#include <juce_core/juce_core.h>

/** What the processes of the fuzz targets share. Each target calls these from libFuzzer's thread only. */
namespace vrnx::fuzz
{

/** Points the user's and the machine's data folders at scratch ones, which hold the product's shipped files as an
    installation does, and are removed at exit. Call it first, once.
*/
void useScratchDataFolders();

/** Delivers the messages that are waiting on this thread, which has to be JUCE's message thread. */
void deliverMessages();

/** Runs at exit, before the statics that were made before this call go: instances made by then are deleted, and JUCE
    shut down, while what they use still stands. The leak counters of classes that JUCE first met later have counted by
    then, and report what the call is about to delete.
*/
void atExit (std::function<void()>);

} // namespace vrnx::fuzz
