#pragma once

#include "engine/fx/MultiFXChain.h"

namespace vrnx::test
{

/** An effect with any number of idle parameters, which scales its signal and claims to delay it. */
struct TestEffect : MultiFXChainElement
{
    explicit TestEffect (int numParameters = 0) : MultiFXChainElement (0)
    {
        for (int i = 1; i <= numParameters; ++i)
            parameters.addParameter (owned.add (new SimpleParameter ("p" + juce::String (i), 0.0, 1.0, 0.5)));
    }

    void processStereo (StereoFrameBuffer& frames, StereoFrameBuffer&) override
    {
        for (auto& frame : frames)
            frame = frame * gain;
    }

    int getDryDelaySamples() const override { return delay; }

    juce::OwnedArray<Parameter> owned;
    double gain = 1.0;
    int delay = 0;
};

/** Appends a new element that is attached to the chain's modulation, without an undo step. */
template <typename Element, typename... Arguments>
Element& addElement (MultiFXChain& chain, const juce::String& name, Arguments... arguments)
{
    auto* element = new Element (arguments...);
    element->setName (name);
    element->reattach (chain);
    element->moveToList (&chain, ListItem::endOfList, false, nullptr);
    return *element;
}

inline juce::String getElementNames (const MultiFXChain& chain)
{
    juce::StringArray names;

    for (const auto* element : chain.getTypedItems())
        names.add (element->getName());

    return names.joinIntoString (", ");
}

} // namespace vrnx::test
