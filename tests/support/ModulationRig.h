#pragma once

#include "core/VRNXHistory.h"
#include "modulation/ModulationList.h"

namespace vrnx::test
{

/** A source whose outputs hold whatever a test writes into them. */
struct TestSource : ModulationSource
{
    std::unique_ptr<ModulationConnection>
    createConnection (ModulationTarget* target, int targetIndex, juce::UndoManager*) override
    {
        return std::make_unique<ModulationConnection> (*this, *target, targetIndex);
    }
};

struct TestSourceList : TypedAudioItemList<ModulationSource>,
                        ModulationSourceList
{
    TestSourceList (VRNXHistory* listHistory, const juce::String& listName)
        : TypedAudioItemList (listHistory),
          name (listName)
    {
    }

    /** Without an undo step. */
    ModulationSource& addSource (const juce::String& sourceName)
    {
        auto* source = new TestSource;
        source->setName (sourceName);
        source->moveToList (this, ListItem::endOfList, false, nullptr);
        return *source;
    }

    juce::String getName() const override { return name; }
    juce::String getIconName() const override { return "clock"; }
    int getNumSources() const override { return getNumItems(); }
    ModulationSource* getSource (int index) const override { return dynamic_cast<ModulationSource*> (getItem (index)); }
    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override { return std::make_unique<TestSource>(); }

    void fillMenu (juce::PopupMenu& menu, int listNumber, ModulationTarget*, int) override
    {
        for (int i = 0; i < getNumSources(); ++i)
            menu.addItem (listNumber * ModulationTarget::menuIdsPerList + i, getSource (i)->getName());
    }

    ModulationSource* createSourceFromXml (const juce::XmlElement& element, juce::UndoManager* undo) override
    {
        return dynamic_cast<ModulationSource*> (
            createItemFromXml (VRNXHistory::from (undo), &element, XmlFlags::preset));
    }

    juce::String name;
};

/** What a product with modulation sets up. A target or a chain joins in with `attachTo (rig.info)`. */
struct ModulationRig
{
    explicit ModulationRig (VRNXHistory& history) : sources (&history, "sources"), connections (&history)
    {
        info.setConnectionList (&connections);
        info.addSourceList (sources);
    }

    TestSourceList sources;
    ModulationList connections;
    ModulationInfo info;
};

} // namespace vrnx::test
