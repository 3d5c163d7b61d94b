#pragma once

#include <juce_core/juce_core.h>

/** The paths of files that a state or a setting keeps: kept as they are written, to be resolved as the system does.
    Any thread.
*/
namespace vrnx::storedpaths
{

/** The file at this path. One that another system stored may not be absolute here, and "~" is no folder to the
    system.
*/
juce::File toFile (const juce::String&);

/** On Linux, only a path that begins with "/": JUCE takes one that begins with "~" for one too. */
bool isAbsolute (const juce::String&);

/** The file at an absolute path, and otherwise none. */
juce::File toFileIfAbsolute (const juce::String&);

} // namespace vrnx::storedpaths
