#include "parameters/ModulationTarget.h"

namespace vrnx
{

bool ModulationTarget::acceptsSource (ModulationSource*) const
{
    return false;
}
bool ModulationTarget::acceptsSources (const juce::Array<ModulationSource*>& sources, bool all) const
{
    return all && sources.isEmpty();
}
void ModulationTarget::setPolyphonic (bool shouldBePolyphonic)
{
    ModulationNode::setPolyphonic (shouldBePolyphonic);
}
void ModulationTarget::removeAllConnections (juce::UndoManager*) {}
void ModulationTarget::addModulationMenu (juce::PopupMenu&, int) {}
void ModulationTarget::handleModulationMenuResult (int, juce::Component*, int) {}
void ModulationTarget::writeModulations (juce::XmlElement& element, int) const
{
    element.createNewChildElement ("modulations");
}
void ModulationTarget::readModulations (const juce::XmlElement&, int, juce::UndoManager*) {}
void ModulationTarget::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    readModulations (element, flags, undo);
}

void ModulationTarget::setModulationFlags (bool baseIsAdditive, bool modulationIsAdditive)
{
    additiveBase = baseIsAdditive;
    additiveModulation = modulationIsAdditive;
}

bool ModulationNode::isAnyConnectionHighlighted() const
{
    return false;
}
void ModulationNode::setConnectionsHighlighted (bool) {}

ModulationInfo::ModulationInfo() = default;
ModulationInfo::~ModulationInfo() = default;
void ModulationInfo::attachTo (const ModulationInfo&)
{
    infoChanged();
}
void ModulationInfo::detachFrom (const ModulationInfo&) {}
void ModulationInfo::reattach (const ModulationInfo& other)
{
    attachTo (other);
}

} // namespace vrnx
