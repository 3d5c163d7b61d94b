/*
 * Tests help requests, which look for a renderer among a component's parents and can be delayed,
 * and a label that keeps its text and an object's name in step both ways. HelpArea notes the
 * addresses it is told to show, so the checks cover identity and order.
 */
#include "core/SimpleNamableObject.h"
#include "support/Messages.h"
#include "support/Printing.h"
#include "ui/HelpRenderer.h"
#include "ui/NamableObjectLabel.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

struct Topic : HelpCompSource
{
    std::unique_ptr<juce::Component> createHelpComponent() override { return nullptr; }
};

struct HelpArea : juce::Component,
                  HelpRenderer
{
    HelpArea() { addChildComponent (child); }

    void showSourceHelp (HelpCompSource* source) override { shown.push_back (source); }
    void showComponentHelp (juce::Component* component) override { shown.push_back (component); }
    void clearHelp() override { shown.clear(); }
    int getHelpDelayMs() override { return 1; }

    juce::Component child;
    std::vector<const void*> shown;
};

TEST (Help, GoesToTheRendererAboveAndOnlyTheLastDelayedRequestIsShown)
{
    HelpArea area;
    Topic topic;

    // The search starts above the given component, so the area does not find itself.
    HelpRenderer::showHelpFor (&topic, &area, false);
    EXPECT_TRUE (area.shown.empty());

    HelpRenderer::showHelpFor (&topic, &area.child, false);
    EXPECT_EQ (area.shown, std::vector<const void*> { &topic });

    HelpRenderer::clearHelpFor (&area.child);
    HelpRenderer::showHelpFor (&topic, &area.child, true);
    // This replaces the waiting request for the topic. Neither can show up before messages are
    // handled again, so the list is still empty on the next line.
    HelpRenderer::showComponentHelpFor (&area.child, &area.child, true);
    EXPECT_TRUE (area.shown.empty());

    ASSERT_TRUE (runUntil ([&] { return ! area.shown.empty(); }));
    EXPECT_EQ (area.shown, std::vector<const void*> { &area.child });
}

TEST (Help, ARequestThatWasCancelledOrWhoseSourceDiedShowsNothing)
{
    HelpArea cancelled, orphaned, witness;
    Topic topic;

    cancelled.scheduleSourceHelp (&topic);
    // Scheduling null withdraws the request that is waiting.
    cancelled.scheduleComponentHelp (nullptr);
    // The temporary topic dies at the end of this statement, before its delay can run out.
    orphaned.scheduleSourceHelp (std::make_unique<Topic>().get());

    // That nothing happens cannot be waited for. The witness is scheduled later with the same
    // delay, so once it has shown its help twice, the other two have had their time.
    for (size_t delays = 1; delays <= 2; ++delays)
    {
        witness.scheduleSourceHelp (&topic);
        ASSERT_TRUE (runUntil ([&] { return witness.shown.size() == delays; }));
    }

    EXPECT_TRUE (cancelled.shown.empty());
    EXPECT_TRUE (orphaned.shown.empty());
}

TEST (NameLabel, RenamesAndFollowsItsObjectAndSurvivesIt)
{
    auto object = std::make_unique<SimpleNamableObject>();
    object->setName ("first");

    NamableObjectLabel label (object.get());
    EXPECT_EQ (label.getText(), "first");
    EXPECT_TRUE (label.isEditableOnDoubleClick());

    label.setText ("typed", juce::sendNotificationSync);
    EXPECT_EQ (object->getName(), "typed");

    object->setName ("locked");
    object->setNameLocked (true);
    // The object's changes reach the label as messages, while typed text has gone the other way at
    // once.
    deliverMessages();
    EXPECT_EQ (label.getText(), "locked");
    EXPECT_FALSE (label.isEditableOnDoubleClick());

    object.reset();
    // The label now has no object, and its edit must not reach for the deleted one.
    label.setText ("too late", juce::sendNotificationSync);
}

} // namespace
} // namespace vrnx::test
