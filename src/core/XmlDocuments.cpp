/*
 * Finds children by tag, makes valid tag names, and reads and writes whole documents. Files and
 * text take the same path through XmlReader.
 */
#include "core/XmlDocuments.h"

#include "core/XmlReader.h"

namespace vrnx
{

namespace
{
constexpr int lineWidth = 60;
}

bool hasTag (const juce::XmlElement& element, juce::StringRef tag)
{
    return element.getTagName().equalsIgnoreCase (tag);
}

const juce::XmlElement* findChild (const juce::XmlElement& parent, juce::StringRef tag)
{
    for (const auto* child : parent.getChildIterator())
        if (hasTag (*child, tag))
            return child;

    return nullptr;
}

juce::String toXmlName (const juce::String& text)
{
    if (juce::XmlElement::isValidXmlName (text))
        return text;

    juce::String name;

    for (const auto character : text)
        if (juce::XmlElement::isValidXmlName (name + character))
            name += character;

    return name;
}

std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String& text, bool onlyRootAttributes)
{
    return XmlReader::read (text, onlyRootAttributes);
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, bool onlyRootAttributes, juce::int64 maxBytes)
{
    // Checked before loading, so that an oversized file is never brought into memory.
    if (! documents::isRegularFileOfAtMost (file, maxBytes))
        return nullptr;

    // Read as text, a file in UTF-16 or with a broken character is decoded as JUCE decodes any other.
    return parseXmlText (file.loadFileAsString(), onlyRootAttributes);
}

bool writeXmlFile (const juce::XmlElement& document, const juce::File& file)
{
    juce::XmlElement::TextFormat format;
    format.lineWrapLength = lineWidth;

    // The folder must exist first, since writeTo fills a temporary file beside the target and then
    // replaces it.
    return ! file.isDirectory() && file.getParentDirectory().createDirectory().wasOk()
           && document.writeTo (file, format);
}

} // namespace vrnx
