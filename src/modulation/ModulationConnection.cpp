#include "modulation/ModulationConnection.h"

#include "core/ScopedEdit.h"
#include "modulation/ModulationList.h"
#include "modulation/views/ModulationConnectionGUI.h"

namespace vrnx
{

namespace
{
constexpr auto connectionTag = "modulationconnection";
constexpr auto polyAttribute = "poly";
constexpr auto voiceConstantAttribute = "voiceconstant";
constexpr auto steppingAttribute = "stepping";
constexpr auto activeAttribute = "active";
constexpr auto depthSuffix = "modedepth";
} // namespace

ModulationConnection::ModulationConnection (ModulationSource& from, ModulationTarget& to, int indexInTarget)
    : source (&from),
      target (&to),
      targetIndex (indexInTarget),
      depth ("mod", to.defaultDepth, to.minDepth, to.maxDepth),
      poly (from.isPolyphonic() && to.isPolyphonic()),
      voiceConstant (! to.takesPerVoiceValues)
{
    smoother.speed.addChangeListener (this);
    depth.addChangeListener (this);
    setHistory (from.getHistory());
}

ModulationConnection::~ModulationConnection()
{
    leaveEnds();
    ModulationConnection::disconnect();
    depth.removeChangeListener (this);
    smoother.speed.removeChangeListener (this);
}

void ModulationConnection::setPoly (bool shouldBePoly)
{
    poly = shouldBePoly;
    refresh();
    sendChangeMessage();
}

void ModulationConnection::setVoiceConstant (bool shouldBeConstant)
{
    voiceConstant = shouldBeConstant;
    refresh();
    sendChangeMessage();
}

void ModulationConnection::setHighlighted (bool shouldBeHighlighted)
{
    if (std::exchange (highlighted, shouldBeHighlighted) == shouldBeHighlighted)
        return;

    for (auto* end : getLivingEnds())
        end->sendChangeMessage();

    sendChangeMessage();
}

std::unique_ptr<juce::Component> ModulationConnection::createView()
{
    return std::make_unique<ModulationConnectionGUI> (*this);
}

void ModulationConnection::hideEndpointViews()
{
    for (auto* end : getLivingEnds())
        end->hideFromOverlay();
}

juce::Array<ModulationNode*> ModulationConnection::getLivingEnds() const
{
    juce::Array<ModulationNode*> ends { static_cast<ModulationNode*> (getSource()),
                                        static_cast<ModulationNode*> (getTarget()) };
    ends.removeAllInstancesOf (nullptr);
    return ends;
}

bool ModulationConnection::isInLiveList() const
{
    return ListItem::getOwnerList() != nullptr && ! TrashList::isTrash (ListItem::getOwnerList());
}

bool ModulationConnection::isEffective() const
{
    return isInLiveList() && depth.getValue() != 0.0 && isAudible() && source != nullptr && source->isAudible()
           && target != nullptr;
}

bool ModulationConnection::isConnected() const
{
    const auto isIn = [this] (const juce::Array<ModulationConnection*>& wired)
    { return std::find (wired.begin(), wired.end(), this) != wired.end(); };

    return target != nullptr && (isIn (target->appliedConnections) || isIn (target->voiceConstantConnections))
           && source != nullptr && (isIn (source->monoConnections) || isIn (source->polyConnections));
}

void ModulationConnection::refresh()
{
    disconnect();

    if (isEffective())
        connect();

    if (auto* sourceList = source != nullptr ? source->getSourceList() : nullptr)
    {
        sourceList->sourceRefreshed (source);
        sourceList->connectionRefreshed (this);
    }

    if (auto* connectionList = target != nullptr ? target->getConnectionList() : nullptr)
        connectionList->notifyChanged();
}

void ModulationConnection::connect()
{
    (poly ? source->polyConnections : source->monoConnections).addIfNotAlreadyThere (this);
    (voiceConstant ? target->voiceConstantConnections : target->appliedConnections).addIfNotAlreadyThere (this);

    if (voiceConstant)
        source->voiceConstantConnections.addIfNotAlreadyThere (this);

    readRecord = chooseRecord();
    connected();
}

const ValueBuffer* ModulationConnection::chooseRecord() const
{
    const ValueBuffer* chosenRecord = poly ? &source->perVoiceOutput : &source->getValueBuffer();

    if (smoother.isSmoothing() || (source->hasPrivateBuffer() && ! voiceConstant))
        chosenRecord = &ownBuffer;

    return chosenRecord;
}

void ModulationConnection::disconnect()
{
    if (target != nullptr)
        for (auto* wired : { &target->voiceConstantConnections, &target->appliedConnections })
            wired->removeAllInstancesOf (this);

    if (source != nullptr)
        for (auto* wired : { &source->polyConnections, &source->voiceConstantConnections, &source->monoConnections })
            wired->removeAllInstancesOf (this);

    for (auto* end : getLivingEnds())
        end->sendChangeMessage();

    disconnected();
}

void ModulationConnection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Rewiring changes arrays that the audio thread walks, and the edit that sent this message has let go of the lock.
    const ScopedEdit edit (getHistory());

    if (isConnected() != isEffective() || smoother.isSmoothing() != (readRecord == &ownBuffer))
        refresh();
}

void ModulationConnection::prepareToPlay (double sampleRate, int)
{
    smoother.setSampleRate (sampleRate);
    refresh();
}

void ModulationConnection::releaseResources()
{
    // The target stores the connections that it holds, and hosts save their state while audio is released.
    if (! isInLiveList())
        leaveEnds();

    disconnect();
}

void ModulationConnection::leaveEnds()
{
    for (auto* end : getLivingEnds())
        end->connections.removeAllInstancesOf (this);
}

void ModulationConnection::setOwnerList (List*)
{
    if (isInLiveList())
        for (auto* end : getLivingEnds())
            end->connections.addIfNotAlreadyThere (this);
    else
        releaseResources();

    refresh();
}

void ModulationConnection::trashWithoutSource (VRNXHistory* recorder)
{
    const juce::ScopedValueSetter<bool> alone (takesSourceAlong, false);
    removeToTrash (recorder != nullptr, recorder);
}

void ModulationConnection::aboutToBeTrashed (VRNXHistory* recorder)
{
    detachClients (recorder);

    if (! takesSourceAlong || source == nullptr || ! source->isFlagged())
        return;

    // A source that was made for a connection goes with the last one that uses it.
    auto others = source->getConnections();
    others.removeAllInstancesOf (this);

    if (others.isEmpty())
        source->removeToTrash (recorder != nullptr, recorder);
}

std::unique_ptr<juce::XmlElement> ModulationConnection::createXml (int flags)
{
    if (source == nullptr)
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (connectionTag);
    element->setAttribute (sourceIdAttribute, source->getIdString());
    element->setAttribute (polyAttribute, poly);
    element->setAttribute (voiceConstantAttribute, voiceConstant);
    element->setAttribute (steppingAttribute, stepping);
    element->setAttribute (targetIndexAttribute, targetIndex);

    smoother.speed.addToXml (*element, flags, {});
    depth.addToXml (*element, flags, depthSuffix);

    if (! XmlFlags::keepsIdentities (flags))
        source->writeToParent (*element->createNewChildElement (sourceTag), flags);

    AudioItem::writeXml (*element, flags);
    return element;
}

void ModulationConnection::readFromXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    AudioItem::readXml (element, flags, undo);
    smoother.speed.readFromXml (element, flags, undo, {});
    depth.readFromXml (element, flags, undo, depthSuffix);

    poly = element.getBoolAttribute (polyAttribute);
    voiceConstant = element.getBoolAttribute (voiceConstantAttribute);
    stepping = (float) element.getDoubleAttribute (steppingAttribute);
    targetIndex = element.getIntAttribute (targetIndexAttribute);

    setEnabled (element.getBoolAttribute (activeAttribute));
    refresh();
}

} // namespace vrnx
