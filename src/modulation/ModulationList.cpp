/*
 * Keeps the connections in the order of the item list and, beside it, a selection of raw pointers
 * for views that show one target. showConnectionsOf fills the selection, and a removal takes
 * entries out of it before the base class handles the item. insertItem and removeItem end in
 * notifyChanged, which reaches its listeners directly and the change listeners later.
 */
#include "modulation/ModulationList.h"

#include "core/Backwards.h"
#include "ui/Dialogs.h"
#include "ui/OwnedListGUI.h"

namespace vrnx
{

namespace
{
constexpr int menuWidth = 300;
constexpr int menuRowHeight = 29;
constexpr int menuItemId = 1;
} // namespace

ModulationList::ModulationList (VRNXHistory* listHistory) : TypedAudioItemList (listHistory) {}

ModulationList::~ModulationList() = default;

bool ModulationList::acceptsConnection (const ModulationNode* source, const ModulationTarget* target) const
{
    return target != nullptr && source != target && ! target->excludedSources.contains (source);
}

juce::Array<ModulationConnection*> ModulationList::getConnections() const
{
    juce::Array<ModulationConnection*> connections;

    for (auto* item : getItems())
        connections.add (static_cast<ModulationConnection*> (item));

    return connections;
}

void ModulationList::showConnectionsOf (const ModulationTarget* target)
{
    shownConnections.clearQuick();

    for (auto* connection : backwards (getConnections()))
        if (connection->getTarget() == target)
            shownConnections.add (connection);

    // Goes out even if the selection is the same as before; ContextModulationConnectionsListGUI
    // compares before it rebuilds its rows.
    sendChangeMessage();
}

void ModulationList::showConnectionsMenu()
{
    OwnedListGUI<AudioItem> rows (*this);
    rows.setRowHeight (menuRowHeight);
    rows.setSize (menuWidth, getNumItems() * menuRowHeight);
    rows.setMinimumContentWidth (menuWidth);

    juce::PopupMenu menu;
    // The false keeps a click on a row from choosing the menu item, so the controls in the rows
    // can be used.
    menu.addCustomItem (menuItemId, rows, rows.getWidth(), rows.getHeight(), false);
    Dialogs::showMenu (menu);
}

void ModulationList::notifyChanged()
{
    listeners.call ([this] (Listener& listener) { listener.modulationListChanged (*this); });
    sendChangeMessage();
}

void ModulationList::insertItem (ListItem* item, int index)
{
    AudioItemList::insertItem (item, index);

    // The connection must know whether it is audible before it wires itself.
    handleAsyncUpdate();
    notifyChanged();
}

void ModulationList::removeItem (ListItem* item)
{
    shownConnections.removeAllInstancesOf (dynamic_cast<ModulationConnection*> (item));
    AudioItemList::removeItem (item);
    notifyChanged();
}

void ModulationList::removeUnusedItems (VRNXHistory* recorder)
{
    // The selection then stays empty until the next showConnectionsOf.
    shownConnections.clearQuick();
    AudioItemList::removeUnusedItems (recorder);
}

} // namespace vrnx
