#include "frame/DataFolders.h"

namespace vrnx
{

namespace
{
constexpr auto makerFolderName = "VRNX";
constexpr auto dataRootVariable = "VRNX_DATA_ROOT";
} // namespace

juce::File DataFolders::getCommonDataFolder()
{
    const auto standIn = juce::SystemStats::getEnvironmentVariable (dataRootVariable, {});
    const auto root = standIn.isNotEmpty()
                          ? juce::File::getCurrentWorkingDirectory().getChildFile (standIn)
                          : juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);

    return root.getChildFile (makerFolderName);
}

juce::File DataFolders::getUserDataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (makerFolderName);
}

} // namespace vrnx
