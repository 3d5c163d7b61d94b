#pragma once

#include "core/GrowingBuffer.h"
#include "core/IconSource.h"
#include "core/IdObject.h"
#include "core/SimpleNamableObject.h"
#include "ui/layout/LayoutSlotSource.h"

namespace vrnx
{

class ModulationConnection;

/** One value for each sample of a block. */
using ValueBuffer = GrowingBuffer<double>;

/** One end of modulation connections: a source of per-sample values, or a target that receives them.

    Message thread only, apart from the value buffer, which belongs to the audio thread.
*/
class ModulationNode : public virtual SimpleNamableObject,
                       public virtual IdObject,
                       public virtual LayoutSlotSource,
                       public virtual IconSource
{
public:
    explicit ModulationNode (NamableObject* owner = nullptr) : parent (owner) {}

    /** The name of the object that owns the node, else the node's own. */
    virtual juce::String getNodeName() const { return parent != nullptr ? parent->getName() : getName(); }

    virtual void prepare (double /*sampleRate*/, int /*blockSize*/) {}

    virtual bool isTarget() const { return false; }
    virtual bool isPolyphonic() const { return polyphonic; }
    void setPolyphonic (bool shouldBePolyphonic) { polyphonic = shouldBePolyphonic; }

    /** A source's mono output, or a target's modulated values. */
    ValueBuffer& getValueBuffer() { return valueBuffer; }
    const ValueBuffer& getValueBuffer() const { return valueBuffer; }

    /** A copy, since much of what is done to a connection takes it out of the node. */
    juce::Array<ModulationConnection*> getConnections() const { return connections; }

    bool isAnyConnectionHighlighted() const;
    void setConnectionsHighlighted (bool);

    /** The node's panel, or null. */
    virtual std::unique_ptr<juce::Component> getLayoutComponent() { return nullptr; }

    std::unique_ptr<juce::Component> createLayoutComponent() override { return getLayoutComponent(); }
    juce::StringArray getLayoutSlotNames() const override { return { "waveView" }; }

private:
    // A connection enters and leaves its two nodes itself.
    friend class ModulationConnection;

    juce::WeakReference<NamableObject> parent;
    juce::Array<ModulationConnection*> connections;
    ValueBuffer valueBuffer;
    bool polyphonic = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationNode)
};

} // namespace vrnx
