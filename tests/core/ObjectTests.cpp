/*
 * Checks when objects announce changes, how tagged items compare, and in which order class
 * messages reach their listeners. The ClassMessages tests share one broadcaster and three
 * listeners that write what they hear into one string, so a single comparison covers both order
 * and content.
 */
#include "core/ClassMessageBroadcaster.h"
#include "core/IdObject.h"
#include "core/PropertySource.h"
#include "core/SimpleTaggedItem.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

TEST (Objects, OnlyARealChangeOfIdentityOrNameIsAnnounced)
{
    struct Thing : IdObject,
                   SimpleNamableObject
    {
    } thing;

    thing.setName ("a");
    // Made after the first setName, so that change is not counted. Each take also starts the count
    // afresh, which is why the last two checks both expect 1.
    ChangeCounter changes (thing);

    thing.setId (thing.getId());
    thing.setName ("a");
    EXPECT_EQ (changes.take(), 0);

    thing.renewId();
    EXPECT_EQ (changes.take(), 1);

    // The name is the same as before; the second argument makes the object announce it all the
    // same.
    thing.setName ("a", true);
    EXPECT_EQ (changes.take(), 1);
}

TEST (Objects, TaggedItemsMatchByFileAndTagWhateverTheirNames)
{
    const SimpleTaggedItem item (Scratch::file ("a"), "tag", "name");
    // The cast selects construction from the base, which carries over the file and the tag but not
    // the name.
    const SimpleTaggedItem nameless (static_cast<const TaggedItemBase&> (item));

    EXPECT_TRUE (item.matches (nameless));
    EXPECT_EQ (nameless.getName(), "");
    EXPECT_EQ (item.clone()->getName(), "name");
    EXPECT_TRUE (item.differsFrom (SimpleTaggedItem (Scratch::file ("a"), "Tag", "name")));
    EXPECT_TRUE (item.differsFrom (SimpleTaggedItem (Scratch::file ("b"), "tag", "name")));
}

TEST (Objects, ASourceWithoutRowsAddsNoSection)
{
    juce::PropertyPanel panel;
    PropertySource().addToPanel (panel, nullptr);

    EXPECT_TRUE (panel.isEmpty());
}

struct ClassMessages : testing::Test
{
    struct Listener : ClassMessageListener
    {
        void classMessageReceived (ClassMessageBroadcaster*, int message) override { onMessage (message); }
        std::function<void (int)> onMessage;
    };

    ClassMessages()
    {
        for (int i = 0; i < 3; ++i)
        {
            // A listener writes its letter and the message, so the second one hearing 3 adds "b3".
            // Without the cast to char, the letter would be added as a number.
            listeners[i].onMessage = [this, i] (int message) { heard << char ('a' + i) << message; };
            broadcaster.addClassListener (&listeners[i]);
        }
    }

    ClassMessageBroadcaster broadcaster;
    Listener listeners[3];
    juce::String heard;
};

TEST_F (ClassMessages, TheNewestListenerHearsFirstAndSkippedMessagesAreSwallowed)
{
    // This listener is already registered. Adding it again neither makes it hear twice nor moves
    // it to the front, as the order c, b, a shows.
    broadcaster.addClassListener (&listeners[0]);
    broadcaster.skipNextMessages (2);

    for (const auto message : { 1, 2, 3 })
        broadcaster.sendClassMessage (message);

    EXPECT_EQ (heard, "c3b3a3");
}

TEST_F (ClassMessages, ListenersMayLeaveDuringABroadcast)
{
    // The newest listener hears first, so it removes itself and the oldest while the broadcast is
    // under way. The one between them must still be reached, and the oldest no longer.
    listeners[2].onMessage = [this] (int)
    {
        broadcaster.removeClassListener (&listeners[2]);
        broadcaster.removeClassListener (&listeners[0]);
    };

    broadcaster.sendClassMessage (1);
    EXPECT_EQ (heard, "b1");
}

} // namespace
} // namespace vrnx::test
