/*
 * Builds tagged items that hold their own data, and clones them.
 */
#include "core/SimpleTaggedItem.h"

namespace vrnx
{

SimpleTaggedItem::SimpleTaggedItem (const juce::File& itemFile,
                                    const juce::String& itemTag,
                                    const juce::String& itemName)
    : tag (itemTag),
      file (itemFile)
{
    setName (itemName);
}

SimpleTaggedItem::SimpleTaggedItem (const TaggedItemBase& other) : tag (other.getTag()), file (other.getFile()) {}

std::unique_ptr<TaggedItemBase> SimpleTaggedItem::clone() const
{
    // The name is passed along because the converting constructor would drop it. A subclass
    // without its own override is cloned as a plain SimpleTaggedItem.
    return std::make_unique<SimpleTaggedItem> (file, tag, getName());
}

} // namespace vrnx
