#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Reads a document from outside into a tree of juce::XmlElement, through expat, a parser made for hostile input.
    JUCE's own parser never sees such a text.

    A document is refused if it is larger than documents::maxStateBytes, declares an entity or a list of attributes, refers to an
    entity it does not know, nests deeper than documents::maxNesting, gives one element more than documents::maxAttributes
    attributes, or uses more than documents::maxNames different names, which JUCE keeps in a table of its own for as
    long as the process runs. Each costs time in proportion to its length, however its elements and attributes are
    arranged.

    The documents that JUCE writes read as JUCE's parser reads them, the characters that no document may hold
    and that it writes as references included: a text that is only white space is left out, and a section of character data or a processing instruction
    ends a text. What follows the root is not read.

    Any thread.
*/
class XmlReader
{
public:
    /** Null if the document is refused or not whole. With onlyRootAttributes, the root without its children, and
        nothing after the root's opening tag is read.
    */
    static std::unique_ptr<juce::XmlElement> read (const juce::String& text, bool onlyRootAttributes = false);
};

} // namespace vrnx
