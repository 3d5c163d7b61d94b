#pragma once

#include "core/DocumentChecks.h"

namespace vrnx
{

/** Compares ignoring case, as juce::XmlElement::hasTagName does, but does not assert on a foreign spelling. */
bool hasTag (const juce::XmlElement&, juce::StringRef tag);

/** The first child that hasTag accepts, or null. */
const juce::XmlElement* findChild (const juce::XmlElement& parent, juce::StringRef tag);

/** The text without the characters that would make a document unreadable if they stood in a tag. */
juce::String toXmlName (const juce::String& text);

/** Null if the text is no document, or one that XmlReader refuses. Every document from outside is read through
    this or readXmlFile, and never by JUCE's parser.
*/
std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String&, bool onlyRootAttributes = false);

/** Null if there is no such regular file within the size, or it holds no document that parseXmlText takes. */
std::unique_ptr<juce::XmlElement>
readXmlFile (const juce::File&, bool onlyRootAttributes = false, juce::int64 maxBytes = documents::maxStateBytes);

/** Writes a document in the form that all our files have, creating its folder.

    The file is replaced whole, or else left as it was, giving false.
*/
bool writeXmlFile (const juce::XmlElement&, const juce::File&);

} // namespace vrnx
