#include "support/Scratch.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{

/** Gives every test a freshly started JUCE and empty data folders, and shuts JUCE down after it. */
class Sandbox : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        scratch.emplace();
        library.emplace();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        library.reset();
        scratch.reset();
    }

    std::optional<vrnx::test::Scratch> scratch;
    std::optional<juce::ScopedJuceInitialiser_GUI> library;
};

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new Sandbox);
    return RUN_ALL_TESTS();
}
