/*
 * Supplies items and lists whose state a test can read back as plain text or numbers, and ways to
 * write an item preset and to load the drag-source component. Presets are written through
 * Scratch::file, so a Scratch has to exist by then.
 */
#pragma once

#include "core/SimpleTaggedItem.h"
#include "items/TypedAudioItemList.h"
#include "items/views/TromvekTreeItemDragAndDropComponent.h"
#include "support/Scratch.h"

namespace vrnx::test
{

/** An item that remembers how it was prepared. */
struct TestItem : AudioItem
{
    // No block size is negative, so this cannot be mistaken for one. It is also the starting
    // value, so an item never prepared looks the same as a released one.
    static constexpr int released = -1;

    void prepareToPlay (double, int newBlockSize) override { blockSize = newBlockSize; }
    void releaseResources() override { blockSize = released; }
    void itemCreated() override { setName ("new"); }

    int blockSize = released;
};

struct TestItemList : TypedAudioItemList<TestItem>
{
    /** Begins with an item for each letter, named by it. */
    explicit TestItemList (VRNXHistory* listHistory, const juce::String& letters = {})
        : TypedAudioItemList (listHistory)
    {
        // The letters "ab" give the items "a" and "b", in that order and without an undo step.
        for (const auto letter : letters)
        {
            auto* item = new TestItem;
            item->setName (juce::String::charToString (letter));
            item->moveToList (this, ListItem::endOfList, false, nullptr);
        }
    }

    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override
    {
        // Null plays the part of a list that cannot make an item.
        return makesItems ? std::make_unique<TestItem>() : nullptr;
    }

    TestItem& operator[] (int index) const { return *getTypedItems()[index]; }

    /** Joined by commas. */
    juce::String getNames() const { return join (getItems()); }
    juce::String getActiveNames() const { return join (getActiveItems()); }

    template <typename Items>
    static juce::String join (const Items& toName)
    {
        juce::StringArray names;

        for (const auto* item : toName)
            names.add (item->getName());

        return names.joinIntoString (",");
    }

    using AudioItemList::minimumItems;
    bool makesItems = true;
};

/** A draggable file that holds a TestItem of that name. */
inline std::unique_ptr<SimpleTaggedItem> createItemPreset (const juce::String& name)
{
    const auto file = Scratch::file (name + ".xml");
    // The name goes into the file name and the attribute just as it stands, so it has to suit
    // both.
    file.replaceWithText ("<audioitem id='" + juce::Uuid().toString() + "' name='" + name + "'/>");
    return std::make_unique<SimpleTaggedItem> (file, "AudioItem", name);
}

/** The drag-source component, carrying just these. */
inline TromvekTreeItemDragAndDropComponent& dragOf (std::initializer_list<DraggableObject*> objects,
                                                    VRNXHistory* history = nullptr)
{
    // Clearing comes first, so that nothing from an earlier drag is carried along.
    auto& carrier = *TromvekTreeItemDragAndDropComponent::getClearedInstance();
    carrier.setHistory (history);

    for (auto* object : objects)
        carrier.addItem (object);

    return carrier;
}

} // namespace vrnx::test
