#include "items/MuteSoloItem.h"

namespace vrnx
{

namespace
{
constexpr auto mutedAttribute = "muted";
constexpr auto soloedAttribute = "soloed";
} // namespace

MuteSoloItem::MuteSoloItem (MuteSoloSet* setToJoin)
{
    setMuteSoloSet (setToJoin, false);
}

MuteSoloItem::~MuteSoloItem()
{
    setMuteSoloSet (nullptr, false);
}

void MuteSoloItem::setMuteSoloSet (MuteSoloSet* newSet, bool synchronous)
{
    if (set != nullptr)
    {
        set->members.removeAllInstancesOf (this);
        updateMuteSolo (true);
    }

    set = newSet;

    if (set != nullptr)
    {
        set->members.add (this);
        updateMuteSolo (synchronous);
    }
}

void MuteSoloItem::setMuted (bool shouldBeMuted, bool synchronous)
{
    if (muted.exchange (shouldBeMuted) != shouldBeMuted)
        updateMuteSolo (synchronous);
}

void MuteSoloItem::setSoloed (bool shouldBeSoloed, bool synchronous)
{
    if (soloed.exchange (shouldBeSoloed) != shouldBeSoloed)
        updateMuteSolo (synchronous);
}

void MuteSoloItem::updateMuteSolo (bool synchronous)
{
    if (set != nullptr && synchronous)
        set->handleAsyncUpdate();
    else if (set != nullptr)
        set->triggerAsyncUpdate();

    sendChangeMessage();
}

void MuteSoloItem::writeXml (juce::XmlElement& element, int)
{
    element.setAttribute (mutedAttribute, isMuted());
    element.setAttribute (soloedAttribute, isSoloed());
}

void MuteSoloItem::readXml (const juce::XmlElement& element, int, juce::UndoManager*)
{
    setSoloed (element.getBoolAttribute (soloedAttribute), false);
    setMuted (element.getBoolAttribute (mutedAttribute), false);
}

} // namespace vrnx
