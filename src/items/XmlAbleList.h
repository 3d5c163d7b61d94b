#pragma once

#include "core/ScopedEdit.h"
#include "core/XmlAble.h"

namespace vrnx
{

/** An owning list of storable items, which are the children of its element, from the first to the last. */
template <typename Item>
class XmlAbleList : public OwnedList<Item>,
                    public ListItemFactory,
                    public virtual XmlAble
{
public:
    explicit XmlAbleList (VRNXHistory* listHistory) : OwnedList<Item> (listHistory) { this->setItemFactory (this); }

    /** An item of the kind that the element describes, which has not read it yet; a blank one for null. May be null. */
    virtual std::unique_ptr<Item> createItem (const juce::XmlElement*) = 0;

    std::unique_ptr<ListItem> createListItem (const juce::XmlElement*) override { return createItem (nullptr); }

    /** Makes an item, lets it read the element if there is one, and appends it. Null if none could be made. */
    Item* createItemFromXml (VRNXHistory* recorder, const juce::XmlElement* element, int flags)
    {
        const juce::WeakReference<List> self (this);
        const juce::WeakReference<VRNXHistory> livingRecorder (recorder);
        auto item = createItem (element);

        // A list may ask the user what kind of item to make.
        if (item == nullptr || self == nullptr || livingRecorder.wasObjectDeleted())
            return nullptr;

        const ScopedEdit edit (recorder != nullptr ? recorder : this->getHistory());
        item->setHistory (recorder);

        if (element != nullptr)
            item->readXml (*element, flags, recorder);

        return this->append (std::move (item), recorder);
    }

    void writeXml (juce::XmlElement& element, int flags) override
    {
        for (auto* item : this->getItems())
            item->writeToParent (element, flags);
    }

    void readXml (const juce::XmlElement& element, int, juce::UndoManager*) override
    {
        for (const auto* child : element.getChildIterator())
            createItemFromXml (nullptr, child, XmlFlags::hostState);
    }
};

} // namespace vrnx
