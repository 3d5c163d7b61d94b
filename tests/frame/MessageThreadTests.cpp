#include "support/Messages.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace vrnx::test
{
namespace
{

// As the plug-in's own message thread does on Linux when the last instance goes, while another being made keeps JUCE
// running: the next thread to run the messages takes them, and loops that wait for an answer wait again.
TEST (MessageThreadHandOver, TheNextMessageThreadTakesMessagesAndWaitsForAnswers)
{
    auto& messages = *juce::MessageManager::getInstance();
    messages.stopDispatchLoop();
    messages.setCurrentThreadAsMessageThread();

    // The old thread's quit message comes first.
    auto isDelivered = false;
    EXPECT_TRUE (juce::MessageManager::callAsync ([&] { isDelivered = true; }));
    EXPECT_TRUE (runUntil ([&] { return isDelivered; }));
    EXPECT_TRUE (messages.runDispatchLoopUntil (0)) << "the quit message ends every loop";
}

} // namespace
} // namespace vrnx::test
