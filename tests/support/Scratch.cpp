/*
 * Gives a test a uniquely named folder under the system's temporary directory, points three
 * environment variables at folders inside it, and deletes it all again at the end. The root is a
 * single static value, so only one Scratch may exist at a time.
 */
#include "support/Scratch.h"

namespace vrnx::test
{

namespace
{
juce::File root;

void pointVariableAt (const char* variable, const juce::File& folder)
{
    folder.createDirectory();

#if JUCE_WINDOWS
    _wputenv_s (juce::String (variable).toWideCharPointer(), folder.getFullPathName().toWideCharPointer());
#else
    setenv (variable, folder.getFullPathName().toRawUTF8(), 1);
#endif
}
} // namespace

Scratch::Scratch()
{
    // The root has to be set first, because the calls below resolve their folders through file().
    root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vrnx-" + juce::Uuid().toString());
    pointVariableAt ("HOME", file ("home"));
    pointVariableAt ("VRNX_USER_DATA_ROOT", file ("home/.config"));
    pointVariableAt ("VRNX_DATA_ROOT", file ("common"));
}

Scratch::~Scratch()
{
    // Not through links, which a test may have pointed back up, and not at whatever they point to.
    root.setReadOnly (false);

    for (const auto& entry :
         root.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
        if (! entry.isSymbolicLink())
            entry.setReadOnly (false);

    root.deleteRecursively();
}

juce::File Scratch::file (const juce::String& relativePath)
{
    return root.getChildFile (relativePath);
}

} // namespace vrnx::test
