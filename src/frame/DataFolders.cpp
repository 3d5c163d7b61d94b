#include "frame/DataFolders.h"

namespace vrnx
{

namespace
{
constexpr auto makerFolderName = "VRNX";

juce::File findMakerFolder (juce::File::SpecialLocationType location, const char* standInVariable)
{
    const auto standIn = juce::SystemStats::getEnvironmentVariable (standInVariable, {});
    const auto root = standIn.isNotEmpty() ? juce::File::getCurrentWorkingDirectory().getChildFile (standIn)
                                           : juce::File::getSpecialLocation (location);

    return root.getChildFile (makerFolderName);
}
} // namespace

juce::File DataFolders::getCommonDataFolder()
{
    return findMakerFolder (juce::File::commonApplicationDataDirectory, "VRNX_DATA_ROOT");
}

juce::File DataFolders::getUserDataFolder()
{
    return findMakerFolder (juce::File::userApplicationDataDirectory, "VRNX_USER_DATA_ROOT");
}

} // namespace vrnx
