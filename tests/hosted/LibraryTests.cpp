/*
 * Loads the built plug-in binary into a JUCE host and checks it as a finished library, through the
 * interface each test is given. The checks cover what an instance says about itself, two exported
 * entry points and whether the binary leaves the process again. isLoaded asks the operating system
 * directly, so the last test does not depend on the host's own view of what is loaded.
 */
#include "hosted/HostedTest.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <dlfcn.h>
#endif

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (BuiltLibrary);

// Neither branch may load the library or keep it loaded. GetModuleHandleW adds no reference.
// RTLD_NOLOAD yields a handle only for a library already present, but counts a reference, which
// dlclose gives back.
bool isLoaded (const juce::File& binary)
{
#if JUCE_WINDOWS
    return GetModuleHandleW (binary.getFullPathName().toWideCharPointer()) != nullptr;
#else
    auto* handle = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD);
    return handle != nullptr && dlclose (handle) == 0;
#endif
}

TEST_P (BuiltLibrary, IntroducesItselfAsAStereoInstrument)
{
    const auto plugin = load();
    auto& instance = plugin->getInstance();
    const auto description = instance.getPluginDescription();

    EXPECT_EQ (description.name, "Quenza");
    EXPECT_EQ (description.manufacturerName, "audioVRNX");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (instance.getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance.getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
    EXPECT_EQ (instance.getLatencySamples(), 0);

    if (GetParam() == Interface::vst2)
    {
        constexpr int getVendorVersion = 49;

        // The four characters are packed with the first in the highest byte: 'Q', 'n', 'z', 'a'
        // become 0x516E7A61.
        EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("Qnza"));
        EXPECT_EQ (juce::VSTPluginFormat::dispatcher (&instance, getVendorVersion, 0, 0, nullptr, 0.0f), 170);
        EXPECT_TRUE (instance.getParameters().isEmpty());
    }
    else
    {
        EXPECT_EQ (description.version, "1.7");
        EXPECT_EQ (description.category, "Instrument|Synth");
    }
}

TEST_P (BuiltLibrary, OffersNoRtasPlugin)
{
    juce::DynamicLibrary binary (getBinary().getFullPathName());

    for (const auto* name : { "NewPlugIn", "_PI_GetRoutineDescriptor" })
    {
        const auto entryPoint = reinterpret_cast<void* (*) ()> (binary.getFunction (name));
        // An assertion rather than an expectation, as the next line calls through this pointer.
        ASSERT_NE (entryPoint, nullptr) << name;
        EXPECT_EQ (entryPoint(), nullptr) << name;
    }
}

TEST_P (BuiltLibrary, LeavesTheProcessWithItsLastInstanceAndCanComeBack)
{
    const auto sample = writeTones();

    // Several rounds, so that anything an unload leaves behind can show in a later load.
    for (int round = 0; round < 8; ++round)
    {
        auto plugin = loadWithSample (sample);
        EXPECT_GT (getPeak (sweep (*plugin)), 0.4f);
        EXPECT_TRUE (isLoaded (getBinary()));
        plugin.reset();

        // JUCE's VST 3 host holds on to a library until it is shut down.
        juce::shutdownJuce_GUI();
        // The next round needs JUCE running again to load the plug-in.
        juce::initialiseJuce_GUI();
        EXPECT_FALSE (isLoaded (getBinary()));
    }
}

} // namespace
} // namespace vrnx::test
