#pragma once

#include "items/TypedAudioItemList.h"
#include "modulation/ModulationConnection.h"
#include "modulation/ModulationConnectionSource.h"

namespace vrnx
{

/** Owns a product's modulation connections, and decides which may be made.

    It makes none itself: reading its element only empties it, and the connections come back through their targets.
    Message thread only.
*/
class ModulationList : public TypedAudioItemList<ModulationConnection>,
                       public ModulationConnectionSource
{
public:
    /** Told at once when a connection has come, gone or been rewired. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void modulationListChanged (ModulationList&) = 0;
    };

    explicit ModulationList (VRNXHistory*);
    ~ModulationList() override;

    /** No node modulates itself, and no source a target that excludes it. */
    virtual bool acceptsConnection (const ModulationNode* source, const ModulationTarget*) const;

    /** From the first to the last. */
    juce::Array<ModulationConnection*> getConnections() const;

    /** Chooses the connections that getModulationConnections gives: those of one target, the newest first. */
    void showConnectionsOf (const ModulationTarget*);
    void getModulationConnections (juce::Array<ModulationConnection*>& result) override { result = shownConnections; }

    /** Shows every connection's row in a menu. */
    void showConnectionsMenu();

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }
    void notifyChanged();

    void insertItem (ListItem*, int index) override;
    void removeItem (ListItem*) override;
    void removeUnusedItems (VRNXHistory*) override;
    std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override { return nullptr; }

    juce::String getStaticTypeName() const override { return "ModulationList"; }

private:
    juce::Array<ModulationConnection*> shownConnections;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationList)
};

} // namespace vrnx
