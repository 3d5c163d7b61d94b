#pragma once

#include "core/IdObject.h"
#include "core/PresetListListener.h"

namespace vrnx
{

/** What a document is for. The element protocol hands the flags on unchanged; each class decides what they mean. */
namespace XmlFlags
{
constexpr int hostState = 0;

/** A preset, the default file, or an item on its way to being duplicated. */
constexpr int preset = 1;

/** Treated like the host's state. */
constexpr int sameObjects = 2;

/** Reading a duplicate. */
constexpr int duplicate = 4;

/** Whether the document describes the very objects that read it, and not copies of them. */
constexpr bool keepsIdentities (int flags)
{
    return (flags & ~sameObjects) == 0;
}
} // namespace XmlFlags

/** An object that stores itself as one child element of a parent: `<tag type="..." id="..." content.../>`.

    A storable class supplies getStaticTypeName, writeXml and readXml; the rest of the protocol is here. Readers take
    a default for whatever is missing. This is always a virtual base, so the most derived class gives the tag prefix.
*/
class XmlAble : public virtual IdObject,
                public virtual PresetListListener
{
public:
    static constexpr auto typeAttribute = "type";
    static constexpr auto idAttribute = "id";

    XmlAble() = default;
    explicit XmlAble (const juce::String& prefix) : tagPrefix (prefix) {}

    /** The name that the class is stored under, with its own capitals: "AudioItem". */
    virtual juce::String getStaticTypeName() const = 0;

    virtual void writeXml (juce::XmlElement&, int flags) = 0;

    /** Changes that can be undone are recorded if there is an undo manager. */
    virtual void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) = 0;

    /** The static type name in lower case. */
    virtual juce::String getTypeName() const;

    /** The tag prefix and the static type name, in lower case. */
    virtual juce::String getXmlTag() const;

    virtual juce::String getTagPrefix() const { return tagPrefix; }
    void setTagPrefix (const juce::String& newPrefix) { tagPrefix = newPrefix; }

    /** An element with the object's tag and type, and no content yet. */
    virtual std::unique_ptr<juce::XmlElement> createXmlElement() const;

    /** The parent's first child with the object's tag, or null. */
    virtual const juce::XmlElement* findXmlChild (const juce::XmlElement& parent) const;

    virtual void writeToParent (juce::XmlElement& parent, int flags);

    /** Takes the identity and the content from the object's child of the parent. Without one, nothing changes. */
    virtual void readFromParent (const juce::XmlElement& parent, int flags, juce::UndoManager*);

    void presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager*) override;

private:
    juce::String tagPrefix;
};

} // namespace vrnx
