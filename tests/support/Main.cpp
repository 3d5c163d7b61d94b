#include "support/JuceHold.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace
{

/** Gives every test a freshly started JUCE and empty data folders, and shuts JUCE down after it. */
class Sandbox : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        scratch.emplace();
        vrnx::test::getTestsHoldOnJuce().emplace();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        vrnx::test::getTestsHoldOnJuce().reset();
        scratch.reset();
    }

    std::optional<vrnx::test::Scratch> scratch;
};

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new Sandbox);
    return RUN_ALL_TESTS();
}
