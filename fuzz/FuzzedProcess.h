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

/** Runs at exit, before the statics that were made before this call go: instances made by then can still be deleted
    then, and JUCE shut down, before its leak detectors count what is left.
*/
void atExit (std::function<void()>);

} // namespace vrnx::fuzz
