#pragma once

#include "core/Length.h"
#include "core/ListItem.h"
#include "core/SimpleNamableObject.h"

namespace vrnx
{

/** An item of a timeline: it has a length, and markers can be placed in it. */
class Part : public virtual ListItem,
             public virtual SimpleNamableObject,
             public virtual Length
{
public:
    Part()
    {
        // The first weak reference to an object writes to it, and instances on several threads may share a part.
        [[maybe_unused]] const juce::WeakReference<Part> first (this);
    }

    /** The part's view, for an arrangement to show. Null for a part that has none. */
    virtual std::unique_ptr<juce::Component> createView (juce::Component& /*arrangement*/) { return makeView(); }

    /** The snap point that is nearest to a position in samples; that very position if there is none. */
    virtual double snapPosition (double position) const { return position; }

protected:
    virtual std::unique_ptr<juce::Component> makeView() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (Part)
};

} // namespace vrnx
