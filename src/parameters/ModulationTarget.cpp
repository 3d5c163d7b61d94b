/*
 * Connects modulation sources to a target, takes them off again, stores them as XML and offers
 * them in a context menu. Menu choices, drops and stored documents all end in connectSource, which
 * lets the source create the connection and hands it over to the connection list. The source lists
 * and factories come from ModulationInfo, and their positions there are part of the menu ids. The
 * menu handlers begin a transaction and take the lock themselves, whereas the connecting and
 * reading methods work with the undo manager they are given.
 */
#include "parameters/ModulationTarget.h"

#include "core/Backwards.h"
#include "core/VRNXHistory.h"
#include "core/XmlDocuments.h"
#include "modulation/ModulationList.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr auto modulationsTag = "modulations";
constexpr auto addTransaction = "add modulation";
constexpr auto removeTransaction = "remove modulation";

// In the menu, a kind of source has the id (position of its factory + 1) * menuIdsPerFactory + the kind.
constexpr int menuIdsPerFactory = 1000;

std::unique_ptr<juce::Drawable> createMenuIcon (const juce::String& name)
{
    return SVGIcon::getInstance()->createIconDrawable (name, false);
}

// Gathers the children in an array because the XML iterator only goes forward, while
// readModulations needs them from the last to the first.
juce::Array<const juce::XmlElement*> getChildren (const juce::XmlElement& parent)
{
    juce::Array<const juce::XmlElement*> children;

    for (const auto* child : parent.getChildIterator())
        children.add (child);

    return children;
}
} // namespace

void ModulationTarget::setPolyphonic (bool shouldBePolyphonic)
{
    ModulationNode::setPolyphonic (shouldBePolyphonic);

    for (auto* connection : backwards (getConnections()))
        connection->setPoly (shouldBePolyphonic);
}

void ModulationTarget::setModulationFlags (bool baseIsAdditive, bool modulationIsAdditive)
{
    additiveBase = baseIsAdditive;
    additiveModulation = modulationIsAdditive;
}

bool ModulationTarget::acceptsSource (ModulationSource* source) const
{
    return findListFor (source, this) != nullptr;
}

bool ModulationTarget::acceptsSources (const juce::Array<ModulationSource*>& sources, bool all) const
{
    // The first source that settles the question ends the loop: a refused one if all are asked
    // for, an accepted one if any will do. With no sources the answer is the value of all, so an
    // empty array passes the strict question and fails the loose one.
    for (auto* source : backwards (sources))
        if (acceptsSource (source) != all)
            return ! all;

    return all;
}

ModulationList* ModulationTarget::findListFor (const ModulationSource* source, const ModulationNode* target) const
{
    // A node that is no target turns into null in the cast, and the list is then asked about a
    // null target.
    auto* list = getConnectionList();
    return list != nullptr && list->acceptsConnection (source, dynamic_cast<const ModulationTarget*> (target))
               ? list
               : nullptr;
}

ModulationConnection*
ModulationTarget::connectSource (ModulationSource* source, int targetIndex, juce::UndoManager* undo)
{
    if (source == nullptr || getConnectionList() == nullptr || hasConnection (source, targetIndex))
        return nullptr;

    // A refusal leaves the open transaction alone: it may be the caller's, such as a preset that is being loaded. Those
    // who begin one for the connection undo it themselves.
    auto connection = source->createConnection (this, targetIndex, undo);

    if (connection == nullptr)
        return nullptr;

    // The list is asked about the ends that the finished connection reports, not about the
    // arguments.
    auto* list = findListFor (connection->getSource(), connection->getTarget());
    const auto taken = list != nullptr
                       && connection->moveToList (list, ListItem::endOfList, undo != nullptr, VRNXHistory::from (undo));
    // Ownership is given up only once the list has taken the connection. If it was refused, the
    // pointer deletes it here.
    return taken ? connection.release() : nullptr;
}

ModulationConnection* ModulationTarget::connectFromList (ModulationSourceList* list,
                                                         int sourceIndex,
                                                         int targetIndex,
                                                         juce::UndoManager* undo)
{
    return list != nullptr ? connectSource (list->getSource (sourceIndex), targetIndex, undo) : nullptr;
}

juce::Array<ModulationConnection*> ModulationTarget::connectSources (const juce::Array<ModulationSource*>& sources,
                                                                     int targetIndex,
                                                                     juce::UndoManager* undo)
{
    juce::Array<ModulationConnection*> made;

    // Sources that are refused or already connected under this index are skipped, so the result
    // can be shorter than the input. It begins with the last source.
    for (auto* source : backwards (sources))
        if (auto* connection = connectSource (source, targetIndex, undo))
            made.add (connection);

    return made;
}

ModulationConnection* ModulationTarget::findConnection (const ModulationSource* source, int targetIndex) const
{
    // Searches the connection list, not the node's own connections, so without a list nothing is
    // found. A source connected under index 2 is not found under index 0, but is found with
    // anyTargetIndex.
    if (const auto* list = getConnectionList())
        for (auto* connection : backwards (list->getConnections()))
            if (connection->getSource() == source && connection->getTarget() == this
                && (targetIndex == anyTargetIndex || connection->getTargetIndex() == targetIndex))
                return connection;

    return nullptr;
}

bool ModulationTarget::hasConnection (const ModulationSource* source, int targetIndex) const
{
    return findConnection (source, targetIndex) != nullptr;
}

void ModulationTarget::removeAllConnections (juce::UndoManager* undo)
{
    for (auto* connection : backwards (getConnections()))
    {
        // The history decides who owns the connection afterwards: with one it goes to the trash
        // and can come back, without one it is deleted in this pass.
        if (auto* history = VRNXHistory::from (undo))
        {
            connection->removeToTrash (true, history);
        }
        else
        {
            // Takes ownership before the connection leaves its list, so that it is deleted at the
            // end of this block, when no list holds it.
            const std::unique_ptr<ModulationConnection> removed (connection);
            removed->moveToList (nullptr, ListItem::endOfList, false, nullptr);
        }
    }
}

ModulationSourceList* ModulationTarget::findSourceById (const juce::String& sourceId, int& index) const
{
    for (const auto& list : backwards (sourceLists))
    {
        // A list that has been deleted counts as empty. The search goes from the last source of
        // the last list, so that one wins if an identity occurs twice, and the index is written
        // only on a match.
        for (int i = list != nullptr ? list->getNumSources() : 0; --i >= 0;)
        {
            if (list->getSource (i)->matchesId (sourceId))
            {
                index = i;
                return list;
            }
        }
    }

    return nullptr;
}

void ModulationTarget::writeModulations (juce::XmlElement& element, int flags) const
{
    auto* modulations = element.createNewChildElement (modulationsTag);

    // Written from the last to the first. readModulations also goes backwards, so A, B, C are
    // stored as C, B, A and connected again as A, B, C.
    for (auto* connection : backwards (getConnections()))
        modulations->addChildElement (connection->createXml (flags).release());
}

void ModulationTarget::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    readModulations (element, flags, undo);
}

void ModulationTarget::readModulations (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    // Such a document brings no sources along, so it needs even those that were made for the present connections.
    if (auto* history = VRNXHistory::from (undo); history != nullptr && XmlFlags::keepsIdentities (flags))
        for (auto* connection : backwards (getConnections()))
            connection->trashWithoutSource (history);

    // Comes before the search for stored modulations, so an element without any leaves the target
    // unconnected. It also has to precede connecting, since connectSource refuses a source that is
    // still connected under the same index.
    removeAllConnections (undo);

    const auto* modulations = findChild (element, modulationsTag);

    if (modulations == nullptr || getConnectionList() == nullptr)
        return;

    for (const auto* stored : backwards (getChildren (*modulations)))
    {
        // Under its own index, so that it is not taken for another connection from the same source.
        const auto targetIndex = stored->getIntAttribute (ModulationConnection::targetIndexAttribute);

        // If no source is found, connectSource gets null and makes nothing. That entry is skipped
        // and the others are still read.
        if (auto* connection = connectSource (findOrCreateSource (*stored, flags, undo), targetIndex, undo))
            connection->readFromXml (*stored, flags, undo);
    }
}

ModulationSource*
ModulationTarget::findOrCreateSource (const juce::XmlElement& connection, int flags, juce::UndoManager* undo)
{
    // Host state uses only the stored identity. Other documents may carry the source itself, which
    // is then preferred to a search by identity.
    const auto* wrapper =
        flags != XmlFlags::hostState ? findChild (connection, ModulationConnection::sourceTag) : nullptr;

    if (const auto* stored = wrapper != nullptr ? wrapper->getFirstChildElement() : nullptr)
    {
        for (const auto& list : backwards (sourceLists))
        {
            // Each list is offered the element in turn, from the last one, until one of them makes
            // a source from it.
            if (auto* source = list != nullptr ? list->createSourceFromXml (*stored, undo) : nullptr)
            {
                source->renewId();
                source->setFlagged (true);
                return source;
            }
        }
    }

    // Reached for host state, for a connection stored without its source, and when no list could
    // make the source.
    int index = 0;
    const auto* list = findSourceById (connection.getStringAttribute (ModulationConnection::sourceIdAttribute), index);
    return list != nullptr ? list->getSource (index) : nullptr;
}

void ModulationTarget::addModulationMenu (juce::PopupMenu& menu, int targetIndex)
{
    // Dead references have to go before the menu is built: the methods below use the entries
    // without a null check, and the positions that make up the ids must be the ones
    // handleModulationMenuResult looks up.
    sourceLists.removeAllInstancesOf (nullptr);
    sourceFactories.removeAllInstancesOf (nullptr);

    if (getConnectionList() == nullptr || sourceLists.isEmpty())
        return;

    addSourceEntries (menu, targetIndex);
    addFactoryEntries (menu);
}

void ModulationTarget::addSourceEntries (juce::PopupMenu& menu, int targetIndex)
{
    // A single list needs no submenu. It gets the number 1, as the first of several would, so the
    // ids are decoded in the same way.
    if (sourceLists.size() == 1)
    {
        menu.addSectionHeader (sourceLists[0]->getName());
        sourceLists[0]->fillMenu (menu, 1, this, targetIndex);
        return;
    }

    menu.addSectionHeader ("modulation");
    int listNumber = 0;

    // Numbers start at 1, which keeps 0 free for a dismissed menu. The fourth source of the second
    // list has the id 2 * 100 + 3 = 203.
    for (const auto& list : sourceLists)
    {
        juce::PopupMenu sources;
        list->fillMenu (sources, ++listNumber, this, targetIndex);
        menu.addSubMenu (list->getName(), sources, true, createMenuIcon (list->getIconName()));
    }
}

void ModulationTarget::addFactoryEntries (juce::PopupMenu& menu) const
{
    if (! sourceFactories.isEmpty())
        menu.addSectionHeader ("create new source");

    int firstId = 0;

    for (const auto& factory : sourceFactories)
    {
        // The first factory starts at 1000 and the second at 2000, so kind 2 of the second is
        // 2002. Kinds are added from the last to the first, which changes their order in the menu
        // but not their ids.
        firstId += menuIdsPerFactory;

        for (int kind = factory->getNumKinds(); --kind >= 0;)
            menu.addItem (firstId + kind, factory->getKindName (kind), true, false,
                          createMenuIcon (factory->getKindIconName (kind)));
    }
}

void ModulationTarget::handleModulationMenuResult (int result, juce::Component* where, int targetIndex)
{
    if (getConnectionList() == nullptr)
        return;

    // 2002 gives factory 2002 / 1000 - 1 = 1 and kind 2. 203 gives factory position -1, for which
    // the array returns a null reference, and so goes on to list 203 / 100 - 1 = 1 and source 3. A
    // result of 0 gives -1 both times and does nothing. The limit on the result keeps the id of a
    // vanished factory from being read as a list: 1002 would mean position 9. The scheme needs
    // fewer than ten lists, with at most 100 sources each.
    if (const auto factory = sourceFactories[result / menuIdsPerFactory - 1])
        connectNewSource (*factory, result % menuIdsPerFactory, where, targetIndex);
    else if (const auto list = sourceLists[result / menuIdsPerList - 1]; list != nullptr && result < menuIdsPerFactory)
        if (auto* source = list->getSource (result % menuIdsPerList))
            toggleConnection (*source, where, targetIndex);
}

void ModulationTarget::toggleConnection (ModulationSource& source, juce::Component* where, int targetIndex)
{
    // Held over the search as well as the change, so that both see the same connections.
    const juce::ScopedLock lock (LockSource::findLockFor (where));

    // A locked connection stays, and the source cannot be connected a second time either.
    if (auto* existing = findConnection (&source, anyTargetIndex))
    {
        // The search ignored the target index, so choosing a source that is connected under
        // another index removes that connection instead of adding one.
        if (existing->isRemovable())
            existing->removeToTrash (VRNXHistory::beginTransactionFor (removeTransaction, where) != nullptr,
                                     existing->getHistory());
    }
    else
        connectAndShow (source, targetIndex, VRNXHistory::beginTransactionFor (addTransaction, where));
}

void ModulationTarget::connectNewSource (ModulationSourceFactory& factory,
                                         int kind,
                                         juce::Component* where,
                                         int targetIndex)
{
    // Begun before the source is created, so that connectAndShow has a transaction of its own to
    // undo if the connection is refused.
    auto* history = VRNXHistory::beginTransactionFor (addTransaction, where);

    if (auto* source = factory.createSource (kind, this, where))
    {
        source->setFlagged (true);

        // Taken only after the factory has returned, so createSource runs without this lock.
        const juce::ScopedLock lock (LockSource::findLockFor (where));
        connectAndShow (*source, targetIndex, history);
    }
}

void ModulationTarget::connectAndShow (ModulationSource& source, int targetIndex, juce::UndoManager* undo)
{
    if (connectSource (&source, targetIndex, undo) != nullptr)
    {
        // The list cannot be null here, since connectSource makes nothing without one.
        getConnectionList()->showConnectionsOf (this);
        sendChangeMessage();
    }
    else if (undo != nullptr)
    {
        // Takes back the whole open transaction, so callers must have begun one just for this
        // connection, as toggleConnection and connectNewSource do.
        undo->undoCurrentTransactionOnly();
    }
}

} // namespace vrnx
