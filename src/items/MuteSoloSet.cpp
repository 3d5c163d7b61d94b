#include "items/MuteSoloSet.h"

#include "core/Backwards.h"
#include "items/MuteSoloItem.h"

namespace vrnx
{

void MuteSoloSet::handleAsyncUpdate()
{
    const auto anySoloed = std::any_of (members.begin(), members.end(), [] (auto* item) { return item->isSoloed(); });
    juce::Array<MuteSoloItem*> audibleItems;

    for (auto* item : backwards (members))
    {
        item->audible = anySoloed ? item->isSoloed() : ! item->isMuted();

        if (item->audible)
            audibleItems.add (item);
    }

    for (auto* item : backwards (members))
        item->muteSoloChanged();

    audibleSetChanged (audibleItems);
}

void MuteSoloSet::dismissMembers()
{
    for (auto* item : std::exchange (members, {}))
        item->set = nullptr;
}

} // namespace vrnx
