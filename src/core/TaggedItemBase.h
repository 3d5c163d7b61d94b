#pragma once

#include "core/DraggableObject.h"
#include "core/NamedObject.h"

namespace vrnx
{

/** A draggable reference to a file, with a tag that says what the file holds: a preset of some type, say. */
class TaggedItemBase : public virtual NamedObject,
                       public virtual DraggableObject
{
public:
    virtual juce::String getTag() const = 0;
    virtual juce::File getFile() const = 0;
    virtual std::unique_ptr<TaggedItemBase> clone() const = 0;

    virtual bool matches (const TaggedItemBase& other) const
    {
        return getFile() == other.getFile() && getTag() == other.getTag();
    }

    virtual bool differsFrom (const TaggedItemBase& other) const { return ! matches (other); }

    /** Called when a drag that carried the item has been dropped. */
    virtual void wasDropped() {}

    bool fileExists() const { return getFile().existsAsFile(); }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemBase)
};

/** An object that can turn itself into a tagged item. */
class TaggedItemSource
{
public:
    virtual ~TaggedItemSource() = default;

    /** May be null. */
    virtual std::unique_ptr<TaggedItemBase> createTaggedItem() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemSource)
};

/** An object that takes tagged items of some kind. */
class TaggedItemHandler
{
public:
    virtual ~TaggedItemHandler() = default;

    virtual bool canHandle (TaggedItemBase*) = 0;
    virtual void handle (TaggedItemBase*) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemHandler)
};

} // namespace vrnx
