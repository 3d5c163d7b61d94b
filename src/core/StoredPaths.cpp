#include "core/StoredPaths.h"

namespace vrnx::storedpaths
{

juce::File toFile (const juce::String& path)
{
    // juce::File would take "link/.." away, where the system goes through the link, and read "~" as the home folder.
    // On Windows it took the drive away with the first "..", and made a share of a device's path. Each system resolves
    // a path as it is written, but JUCE finds a file's name only after a backslash, which Windows reads as a slash
    // everywhere except after the prefix that asks it to take the path literally.
#if JUCE_WINDOWS
    if (! path.startsWith ("\\\\?\\"))
        return juce::File::createFileWithoutCheckingPath (path.replaceCharacter ('/', '\\'));
#endif
    return juce::File::createFileWithoutCheckingPath (path);
}

bool isAbsolute (const juce::String& path)
{
#if JUCE_WINDOWS
    return juce::File::isAbsolutePath (path);
#else
    return path.startsWithChar ('/');
#endif
}

juce::File toFileIfAbsolute (const juce::String& path)
{
    return isAbsolute (path) ? toFile (path) : juce::File();
}

} // namespace vrnx::storedpaths
