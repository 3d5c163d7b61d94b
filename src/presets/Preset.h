#pragma once

#include "core/NamableObject.h"
#include "core/TaggedItemBase.h"

namespace vrnx
{

/** The complete state of one kind of object. A preset is its own XML element, and its name is an attribute of that. */
class Preset : public juce::XmlElement,
               public NamableObject
{
public:
    static constexpr auto nameAttribute = "name";

    /** When a snapshot was taken. */
    static constexpr auto timeAttribute = "time";

    /** An empty preset, for a source to write itself into. */
    Preset (const juce::String& presetTypeName, double version);

    /** A file that does not parse gives an element "tmp" without content, which no list loads. */
    explicit Preset (const juce::File&);

    /** Likewise, but the empty element has the item's tag and no file. */
    explicit Preset (const TaggedItemBase&);

    /** Both copy the element alone. */
    explicit Preset (const juce::XmlElement&);
    Preset (const Preset&);

    juce::String getName() const override { return getStringAttribute (nameAttribute); }
    void setName (const juce::String& newName) override { setAttribute (nameAttribute, newName); }

    /** juce::File() for a preset that belongs to none. */
    juce::File getFile() const { return file; }
    void setFile (const juce::File& newFile) { file = newFile; }

    juce::String getTypeName() const { return typeName; }

    /** Whether both hold the same settings. Names, versions and identities do not count, nor decimals past the ninth. */
    virtual bool isEquivalentTo (const Preset&) const;
    virtual bool differsFrom (const Preset& other) const { return ! isEquivalentTo (other); }

    /** Every identity that a tree holds or refers to, once: the element's, then its children's from last to first. */
    static juce::StringArray collectIds (const juce::XmlElement&);

    /** Gives the tree fresh identities, and keeps its references pointing at the same elements. */
    static void renewIds (juce::XmlElement&);

private:
    bool readFile (const juce::File&);

    juce::File file;
    juce::String typeName;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Preset)
    JUCE_LEAK_DETECTOR (Preset)
};

} // namespace vrnx
