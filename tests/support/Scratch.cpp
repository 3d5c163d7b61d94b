#include "support/Scratch.h"

namespace vrnx::test
{

namespace
{
juce::File root;

void pointVariableAt (const char* variable, const juce::File& folder)
{
    folder.createDirectory();
    setenv (variable, folder.getFullPathName().toRawUTF8(), 1);
}
} // namespace

Scratch::Scratch()
{
    root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vrnx-" + juce::Uuid().toString());
    pointVariableAt ("HOME", file ("home"));
    pointVariableAt ("VRNX_DATA_ROOT", file ("common"));
}

Scratch::~Scratch()
{
    root.setReadOnly (false, true);
    root.deleteRecursively();
}

juce::File Scratch::file (const juce::String& relativePath)
{
    return root.getChildFile (relativePath);
}

} // namespace vrnx::test
