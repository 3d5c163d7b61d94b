#pragma once

#include "core/IconSource.h"

namespace vrnx
{

/** An object that a drag can carry. Its icon is what the user sees being dragged. */
class DraggableObject : public virtual IconSource
{
private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (DraggableObject)
};

} // namespace vrnx
