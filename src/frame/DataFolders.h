#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Where all products keep their files. Asking for a folder does not create it. Any thread. */
class DataFolders
{
public:
    /** What is installed for the whole machine: text tables and factory presets.

        The environment variable VRNX_DATA_ROOT stands in for the system's location, for a build that is not installed.
    */
    static juce::File getCommonDataFolder();

    /** What the user saves: presets and defaults. VRNX_USER_DATA_ROOT stands in likewise. */
    static juce::File getUserDataFolder();
};

} // namespace vrnx
