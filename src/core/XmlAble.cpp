/*
 * Stores an object as a tagged child of a parent element and reads it back, while subclasses
 * supply the content through writeXml and readXml.
 */
#include "core/XmlAble.h"

#include "core/XmlDocuments.h"

namespace vrnx
{

juce::String XmlAble::getTypeName() const
{
    return getStaticTypeName().toLowerCase();
}

juce::String XmlAble::getXmlTag() const
{
    // The prefix "my" and the type "AudioItem" give "myaudioitem". Characters that a tag cannot
    // hold are dropped, so the same name is used for writing and finding.
    return toXmlName ((getTagPrefix() + getStaticTypeName()).toLowerCase());
}

std::unique_ptr<juce::XmlElement> XmlAble::createXmlElement() const
{
    auto element = std::make_unique<juce::XmlElement> (getXmlTag());
    element->setAttribute (typeAttribute, getTypeName().toLowerCase());
    return element;
}

const juce::XmlElement* XmlAble::findXmlChild (const juce::XmlElement& parent) const
{
    return findChild (parent, getXmlTag());
}

void XmlAble::writeToParent (juce::XmlElement& parent, int flags)
{
    auto element = createXmlElement();
    element->setAttribute (idAttribute, getId().toString());
    writeXml (*element, flags);
    parent.addChildElement (element.release());
}

void XmlAble::readFromParent (const juce::XmlElement& parent, int flags, juce::UndoManager* undo)
{
    if (const auto* element = findXmlChild (parent))
    {
        // Without a stored id the object keeps its own. The identity is set before readXml runs.
        setId (juce::Uuid (element->getStringAttribute (idAttribute, getId().toString())));
        readXml (*element, flags, undo);
    }
}

void XmlAble::presetLoaded (PresetListBase*, const juce::XmlElement& preset, juce::UndoManager* undo)
{
    // The preset element itself is read, with no search for a child, and its id is not applied
    // here.
    readXml (preset, XmlFlags::preset, undo);
}

} // namespace vrnx
