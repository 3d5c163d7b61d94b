/*
 * Holds what sources have in common: two output buffers, stored state, and the calls that pass a
 * change on to the connections. prepare gives both buffers the length of a block, and
 * releaseResources takes them back to zero. A mute or solo change ends in refreshConnections, and
 * trashing with a recorder in trashConnections.
 */
#include "modulation/ModulationSource.h"

#include "core/Backwards.h"
#include "core/VRNXHistory.h"
#include "modulation/ModulationConnection.h"
#include "modulation/views/ModulationSourceGUI.h"
#include "ui/look/SVGIcon.h"

namespace vrnx
{

namespace
{
constexpr auto ownedAttribute = "owned";
}

void ModulationSource::prepare (double, int blockSize)
{
    for (auto* output : { &perVoiceOutput, &getValueBuffer() })
    {
        output->setSize (blockSize);
        output->fill (0.0);
    }
}

void ModulationSource::releaseResources()
{
    perVoiceOutput.setSize (0);
    getValueBuffer().setSize (0);
}

bool ModulationSource::hasConnectionTo (const ModulationTarget* target) const
{
    for (const auto* connection : getConnections())
        if (connection->getTarget() == target)
            return true;

    return false;
}

void ModulationSource::refreshConnections()
{
    // A refresh may unwire its connection and so shorten the list; going from the end keeps the
    // positions still to be visited valid.
    for (auto* connection : backwards (getConnections()))
        connection->refresh();
}

void ModulationSource::trashConnections (juce::UndoManager* undo)
{
    // An ordinary removal may take along a source made for the connection, which here would be
    // this very source, perhaps already on its way out.
    for (auto* connection : backwards (getConnections()))
        connection->trashWithoutSource (VRNXHistory::from (undo));
}

juce::Path ModulationSource::getIconPath() const
{
    return SVGIcon::getInstance()->getIconPath (getIconName());
}

std::unique_ptr<juce::Component> ModulationSource::createComponent()
{
    return std::make_unique<ModulationSourceGUI> (*this);
}

void ModulationSource::setOwnerList (List* list)
{
    sourceList = dynamic_cast<ModulationSourceList*> (list);
}

void ModulationSource::aboutToBeTrashed (VRNXHistory* recorder)
{
    if (recorder != nullptr)
        trashConnections (recorder);
}

void ModulationSource::writeXml (juce::XmlElement& element, int flags)
{
    // An element without this attribute reads back as not flagged.
    element.setAttribute (ownedAttribute, isFlagged());
    AudioItem::writeXml (element, flags);
}

void ModulationSource::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    setFlagged (element.getBoolAttribute (ownedAttribute));
    AudioItem::readXml (element, flags, undo);
}

} // namespace vrnx
