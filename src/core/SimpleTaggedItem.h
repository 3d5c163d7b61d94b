#pragma once

#include "core/SimpleNamableObject.h"
#include "core/TaggedItemBase.h"

namespace vrnx
{

/** A tagged item that holds its file, its tag and its name itself. */
class SimpleTaggedItem : public TaggedItemBase,
                         public SimpleNamableObject
{
public:
    SimpleTaggedItem() = default;
    SimpleTaggedItem (const juce::File& itemFile, const juce::String& itemTag, const juce::String& itemName);

    /** Takes the other's file and tag, but not its name. */
    explicit SimpleTaggedItem (const TaggedItemBase& other);

    juce::String getTag() const override { return tag; }
    juce::File getFile() const override { return file; }
    juce::String getIconName() const override { return "star"; }
    std::unique_ptr<TaggedItemBase> clone() const override;

private:
    juce::String tag;
    juce::File file;
};

} // namespace vrnx
