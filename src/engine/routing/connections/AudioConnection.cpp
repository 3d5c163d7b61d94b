/*
 * Moves a block of audio from the source port's buffer to the target port's, pin by pin, and
 * stores the connection's settings as XML. Attach sizes the matrix and registers the connection
 * with both ports; from then on transfer runs the active pins until detach undoes this. The reader
 * and writer counts on the channels, shared by the connections of a port, decide whether a pin
 * adds to the target, takes the source's memory over or writes into the target's own storage.
 */
#include "engine/routing/connections/AudioConnection.h"

#include "core/XmlDocuments.h"
#include "engine/routing/AudioNode.h"
#include "engine/routing/groups/AudioGroup.h"

namespace vrnx
{

namespace
{

constexpr auto volumeAttribute = "volume";
constexpr auto panAttribute = "pan";
constexpr auto mutedAttribute = "muted";
constexpr auto soloAttribute = "solo";
constexpr int storedDecimals = 20;

} // namespace

AudioConnection::AudioConnection (AudioGroup& owner, AudioPort& source, AudioPort& target)
    : RoutingConnection (owner, source, target)
{
    reattachNodes();
}

AudioConnection::~AudioConnection()
{
    // The call is qualified because a destructor does not dispatch to subclasses. The node links
    // are rebuilt once the ports have dropped this connection.
    AudioConnection::detach();
    rebuildNodeLinks();
}

AudioPort* AudioConnection::getSource() const
{
    // The constructor accepts nothing but audio ports, so the cast needs no check, and null stays
    // null.
    return static_cast<AudioPort*> (getSourcePort());
}

AudioPort* AudioConnection::getTarget() const
{
    return static_cast<AudioPort*> (getTargetPort());
}

AudioNode* AudioConnection::getSourceAudioNode() const
{
    return dynamic_cast<AudioNode*> (sourceNode.get());
}

AudioNode* AudioConnection::getTargetAudioNode() const
{
    return dynamic_cast<AudioNode*> (targetNode.get());
}

void AudioConnection::setNodes (RoutingNode* source, RoutingNode* target)
{
    sourceNode = source;
    targetNode = target;
}

void AudioConnection::updateChannelCounts()
{
    if (! hasBothPorts())
        return;

    meter.setNumChannels (getTarget()->getNumChannels());
    // Rows follow the target and columns the source: stereo into mono gives one row and two
    // columns.
    pins.setSize (getTarget()->getNumChannels(), getSource()->getNumChannels());
}

void AudioConnection::attach()
{
    if (! hasBothPorts())
        return;

    setEnabled();
    sendChangeMessage();
    // The matrix is sized before the ports list the connection, so whoever finds it there sees
    // pins that fit.
    updateChannelCounts();

    getSource()->addConnection (*this);
    getTarget()->addConnection (*this);

    if (auto* node = getSourceAudioNode())
        node->alignOutgoingConnections();

    getSource()->connectionsChanged();
}

void AudioConnection::detach()
{
    for (auto* port : { getSource(), getTarget() })
        if (port != nullptr)
            port->removeConnection (*this);

    // This stops transfer even though enabled stays true. The matrix keeps its gains out of range,
    // and attaching again brings them back, but XML written in between holds a matrix of size 0.
    pins.setSize (0, 0);
}

bool AudioConnection::isLive() const
{
    return enabled && hasBothPorts() && targetNode != nullptr && targetNode->isReady();
}

bool AudioConnection::fitsPorts (const PinToPin& pin) const
{
    // A stored matrix may be larger than the ports are now.
    return pin.getRow() < getTarget()->getNumChannels() && pin.getColumn() < getSource()->getNumChannels();
}

// Counts across all connections of the source port, under the same conditions that transfer
// applies, so the result is the number of reads to expect in a block. If it came out too low, a
// channel would be taken over while other pins still had to read it.
int AudioConnection::countPinsReading (int sourceChannel) const
{
    int count = 0;

    for (const auto* connection : getSource()->getConnections())
        if (connection->isLive())
            for (const auto* pin : connection->pins.getActivePins())
                if (pin->getColumn() == sourceChannel && connection->fitsPorts (*pin))
                    ++count;

    return count;
}

void AudioConnection::transfer()
{
    if (! isLive())
        return;

    // Several sources may feed this node from different worker threads, and the lock keeps their
    // writes to its buffers apart.
    const juce::ScopedLock lock (targetNode->getRenderLock());
    getTarget()->getBuffer().resizeUnwrittenChannels (getSource()->getBuffer().getNumSamples());

    for (auto* pin : backwards (pins.getActivePins()))
        if (fitsPorts (*pin))
            transferPin (*pin);
}

void AudioConnection::transferPin (PinToPin& pin)
{
    auto& from = getSource()->getBuffer().getChannel (pin.getColumn());
    auto& to = getTarget()->getBuffer().getChannel (pin.getRow());

    // Silence goes through the pin like any other sound, so that its delay line runs empty.
    if (! from.isWritten() && from.getNumReaders() == 0)
        from.fillWithSilence (to.getSize());

    // This pin must be counted before the comparison with countPinsReading below. It also keeps
    // the next pin from filling an unwritten channel with silence again.
    from.addReader();

    if (to.isWritten())
    {
        // After a takeover the target may still share memory with a source channel, and adding in
        // place would change that channel as well.
        to.makeExclusive();
        pin.add (from.getData(), to.getData(), std::min (from.getSize(), to.getSize()));
    }
    else
    {
        // With two pins reading a channel, the first sees 1 reader of 2 and writes to separate
        // storage; the second sees 2 of 2 and may take the memory. Taking it earlier would let
        // this pin's gain or delay alter what the other reads.
        if (from.isExclusive() && from.getNumReaders() == countPinsReading (pin.getColumn()))
            to.takeOver (from);
        else
            to.useOwnStorage (from.getSize());

        // After a takeover both pointers are the same, so the pin works in place.
        pin.write (from.getData(), to.getData(), to.getSize());
    }

    // Marked after the branch, so that the first pin overwrites old samples and later ones add to
    // it.
    to.addWriter();
}

std::unique_ptr<juce::XmlElement> AudioConnection::createXml() const
{
    auto element = RoutingConnection::createXml();
    element->addChildElement (pins.createXml().release());
    element->setAttribute (volumeAttribute, juce::String (amp.volume.getValue(), storedDecimals));
    element->setAttribute (panAttribute, juce::String (amp.pan.getValue(), storedDecimals));
    element->setAttribute (mutedAttribute, muted ? 1 : 0);
    element->setAttribute (soloAttribute, soloed ? 1 : 0);
    return element;
}

void AudioConnection::readXml (const juce::XmlElement& element)
{
    RoutingConnection::readXml (element);

    if (const auto* matrix = findChild (element, PinToPinMatrix::xmlTag))
        pins.readXml (*matrix);

    // Without a matrix element the pins stay as they are, whereas a missing attribute here reads
    // as 0 or false.
    amp.volume.setValue (element.getDoubleAttribute (volumeAttribute));
    amp.pan.setValue (element.getDoubleAttribute (panAttribute));
    muted = element.getBoolAttribute (mutedAttribute);
    soloed = element.getBoolAttribute (soloAttribute);
    sendChangeMessage();
}

void AudioConnection::itemMenuRequested (const juce::MouseEvent& event)
{
    if (event.mods.isAltDown())
        removeByUser (event.eventComponent);
    else
        RoutingConnection::itemMenuRequested (event);
}

} // namespace vrnx
