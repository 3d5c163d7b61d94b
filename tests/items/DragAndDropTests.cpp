/*
 * Drags an item or files through a window with simulated mouse events and looks at what a small
 * target noted when they were dropped. A single shared carrier holds the load of the drag, so a
 * test fills or clears it first, then starts the drag and finally lets go of the button. Several
 * tests delete the item, the window or the target on the way, which is why the fixture holds the
 * window and the target by pointer.
 */
#include "items/views/AudioItemComp.h"
#include "support/DragWindow.h"
#include "support/Messages.h"
#include "support/Printing.h"
#include "support/TestItems.h"

#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

/** Takes items, and notes what was dropped on it. */
struct Bin : juce::Component,
             TromvekDragAndDropTarget
{
    Bin() : TromvekDragAndDropTarget (this) {}

    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent& carrier) override
    {
        return carrier.getLastAudioItem() != nullptr;
    }

    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent& carrier) override
    {
        position = { x, y };
        item = carrier.getLastAudioItem();
        files = carrier.getFileNames();
        history = carrier.getHistory();

        // The callback is copied because it may delete this bin, and with it the function object
        // that is running. No member may be used after the call.
        if (const auto callback = onDrop)
            callback();
    }

    juce::Point<int> position;
    AudioItem* item = nullptr;
    juce::StringArray files;
    VRNXHistory* history = nullptr;
    std::function<void()> onDrop;
};

struct DragAndDrop : testing::Test
{
    DragAndDrop()
    {
        row.setBounds (0, 0, 200, 18);
        bin->setBounds (0, 150, 100, 20);
        window->addAndMakeVisible (row);
        window->addAndMakeVisible (*bin);
    }

    /** JUCE's mouse outlives the window, and must not be left with its button down. */
    ~DragAndDrop() override { DragWindow().pointAt (row, 0); }

    std::unique_ptr<DragWindow> window = std::make_unique<DragWindow>();
    // One item for each letter. The list uses the history of the window, so the window has to be
    // made first.
    TestItemList list { &window->history, "a" };
    AudioItemComp row { &list[0] };
    std::unique_ptr<Bin> bin = std::make_unique<Bin>();
};

TEST_F (DragAndDrop, AnItemArrivesAtTheTargetThatLitUpForIt)
{
    window->dragOnto (row, *bin);
    EXPECT_TRUE (bin->isDropHighlighted());
    EXPECT_FALSE (row.isDropHighlighted());
    EXPECT_EQ (window->getMouseCursor(), juce::MouseCursor::DraggingHandCursor);
    // The button is still down, and a second drag cannot start while one is under way.
    EXPECT_FALSE (TromvekTreeItemDragAndDropComponent::getInstance()->startDragFrom (&row));

    // Without buttons this is the release, which makes the drop.
    window->pointAt (*bin, 0);
    EXPECT_EQ (bin->item, &list[0]);
    // The middle of the bin, which is 100 by 20.
    EXPECT_EQ (bin->position, juce::Point<int> (50, 10));
    EXPECT_EQ (bin->history, &window->history);

    EXPECT_TRUE (runUntil ([&] { return ! bin->isDropHighlighted(); }));
    EXPECT_EQ (window->getMouseCursor(), juce::MouseCursor::NormalCursor);
}

TEST_F (DragAndDrop, FilesFromTheSystemArriveWithTheHistoryOfTheirTarget)
{
    VRNXHistory ofAnotherInstance;
    // The carrier still holds an item and a foreign history from an earlier drag. Files from the
    // system must replace both.
    dragOf ({ &list[0] }, &ofAnotherInstance);
    const auto one = Scratch::file ("one.wav").getFullPathName(), two = Scratch::file ("two.wav").getFullPathName();

    EXPECT_FALSE (window->dropFilesOn (*window, { one }));
    // The web address is dropped from the list, and the files arrive in reverse order.
    EXPECT_TRUE (window->dropFilesOn (*bin, { one, "https://example.org/", two }));
    deliverMessages();
    EXPECT_EQ (bin->files, juce::StringArray (two, one));
    EXPECT_EQ (bin->item, nullptr);
    EXPECT_EQ (bin->history, &window->history);
}

TEST_F (DragAndDrop, AStrayFileDoesNotReplaceAnItem)
{
    EXPECT_TRUE (window->dropFilesOn (row, { Scratch::file ("notes.txt").getFullPathName() }));
    deliverMessages();
    // The row accepts the file, but since it is a text file the item has to stay as it was.
    EXPECT_EQ (list.getNames(), "a");
}

TEST_F (DragAndDrop, TheItemMayBeDeletedOnTheWay)
{
    window->dragOnto (row, *bin);
    // No client uses the item, so this deletes it during the drag.
    list.removeUnusedItems (nullptr);
    window->pointAt (*bin, 0);
    // An ordinary drop would have noted the history of the window here.
    EXPECT_EQ (bin->history, nullptr);
}

TEST_F (DragAndDrop, TheEditorMayBeClosedOnTheWay)
{
    window->dragOnto (row, *bin);
    ASSERT_TRUE (window->isDragAndDropActive());

    // The window goes in the middle of the drag, while the row and the bin live on in the fixture.
    // Afterwards no new drag can start from the row, as it no longer lies in a window.
    window.reset();
    deliverMessages();
    EXPECT_FALSE (bin->isDropHighlighted());
    EXPECT_FALSE (dragOf ({ &list[0] }).startDragFrom (&row));
}

TEST_F (DragAndDrop, TheTargetMayBeDeletedByItsDrop)
{
    bin->onDrop = [&] { bin.reset(); };
    window->dragOnto (row, *bin);
    window->pointAt (*bin, 0);
    // The drag has to be finished without the target, down to putting the cursor back.
    EXPECT_EQ (bin, nullptr);
    EXPECT_TRUE (runUntil ([&] { return window->getMouseCursor() == juce::MouseCursor::NormalCursor; }));
}

TEST_F (DragAndDrop, TheImageHasAnIconForEachObjectAndAGapForEachFile)
{
    // The same item twice counts as two objects. With the file that makes three cells of 64
    // pixels, 192 in all, and the pixels checked are the middles of the cells.
    auto& carrier = dragOf ({ &list[0], &list[0] });
    carrier.addFile (Scratch::file ("one.wav"));
    ASSERT_TRUE (carrier.startDragFrom (&row));

    const auto image = carrier.createComponentSnapshot (carrier.getLocalBounds());
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (192, 64));
    EXPECT_EQ (image.getPixelAt (32, 32), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (96, 32), juce::Colours::white);
    EXPECT_TRUE (image.getPixelAt (160, 32).isTransparent());

    juce::StringArray files;
    auto canMove = false;
    // The right button is what allows the files to be moved.
    carrier.modifierKeys = rightButton;
    EXPECT_TRUE (window->shouldDropFilesWhenDraggedExternally ({ "VRNXDndSource", &carrier, {} }, files, canMove));
    EXPECT_EQ (files.size(), 1);
    EXPECT_TRUE (canMove);
    // Once the files have been handed to the system, the carrier is empty.
    EXPECT_EQ (carrier.getLastAudioItem(), nullptr);
}

TEST_F (DragAndDrop, ADragWithoutFilesKeepsItsLoadOutsideTheWindow)
{
    auto& carrier = dragOf ({ &list[0] });
    juce::StringArray files;
    auto canMove = false;

    EXPECT_FALSE (window->shouldDropFilesWhenDraggedExternally ({ "vrnxdndsource", &carrier, {} }, files, canMove));
    EXPECT_TRUE (files.isEmpty());
    EXPECT_EQ (carrier.getLastAudioItem(), &list[0]);
}

TEST_F (DragAndDrop, EachKindOfTargetKnowsItsDescriptions)
{
    struct Plain : AudioDragAndDropTarget
    {
        void objectDropped (int, int, TromvekTreeItemDragAndDropComponent&) override {}
    } plain;

    // The plain target tells upper from lower case, as the two spellings of the plug-in element
    // show, while the bin accepts both.
    const struct
    {
        const char* description;
        bool forPlain, forBin;
    } cases[] = { { "vrnxdndsource", false, true },     { "vindletreeitem", false, true },
                  { "pluginchainelement", true, true }, { "PluginChainElement", false, true },
                  { "browserfiles", true, false },      { "vrnxdndobject", false, false } };

    for (const auto& [description, forPlain, forBin] : cases)
    {
        // The carrier is loaded with an item for each case, because the bin also refuses a drag
        // without one. What differs is then the description alone.
        const juce::DragAndDropTarget::SourceDetails details (description, &dragOf ({ &list[0] }), {});
        EXPECT_EQ (plain.isInterestedInDragSource (details), forPlain) << description;
        EXPECT_EQ (bin->isInterestedInDragSource (details), forBin) << description;
    }
}

} // namespace
} // namespace vrnx::test
