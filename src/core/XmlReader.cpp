#include "core/XmlReader.h"

#include "core/DocumentChecks.h"

#include <expat.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace vrnx
{

namespace
{
/** JUCE offers no way to add an attribute without first looking at all those before it, for one of the same name,
    so building an element of n attributes with it costs n * n. Its own parser appends each at the end of the list
    instead, which is what expat's attributes need, since it has refused any name that repeats. The list is reached
    as C++ lets an explicit instantiation name a member, whatever its access.
*/
template <auto list>
struct AttributeListOf
{
    friend auto& attributeListOf (juce::XmlElement& element) { return element.*list; }
};

auto& attributeListOf (juce::XmlElement&);
template struct AttributeListOf<&juce::XmlElement::attributes>;

template <typename Node>
void appendAttributes (juce::LinkedListPointer<Node>& list, const XML_Char** attributes)
{
    typename juce::LinkedListPointer<Node>::Appender appender (list);

    for (auto** attribute = attributes; *attribute != nullptr; attribute += 2)
        appender.append (
            new Node (juce::Identifier (juce::String::fromUTF8 (attribute[0])), juce::String::fromUTF8 (attribute[1])));
}

/** An element whose end has not come yet, and its children so far. They are added when it ends, in one pass: JUCE
    appends a child only after walking all the others.
*/
struct OpenElement
{
    std::unique_ptr<juce::XmlElement> element;
    std::vector<std::unique_ptr<juce::XmlElement>> children;

    std::unique_ptr<juce::XmlElement> close()
    {
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            element->prependChildElement (child->release());

        return std::move (element);
    }
};

/** One document on its way through expat. Its callbacks build the tree on a stack of open elements, so that no
    depth can reach the machine's own stack.
*/
class TreeBuilder
{
public:
    TreeBuilder (XML_Parser parserToUse, bool onlyRootAttributesToRead)
        : parser (parserToUse),
          onlyRootAttributes (onlyRootAttributesToRead)
    {
        open.reserve ((size_t) documents::maxNesting);
        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser, startElement, endElement);
        XML_SetCharacterDataHandler (parser, characters);
        XML_SetCdataSectionHandler (parser, startSection, endSection);
        XML_SetProcessingInstructionHandler (parser, instruction);
        XML_SetEntityDeclHandler (parser, entityDeclaration);
        XML_SetSkippedEntityHandler (parser, skippedEntity);
    }

    std::unique_ptr<juce::XmlElement> read (const juce::String& text)
    {
        XML_Parse (parser, text.toRawUTF8(), (int) text.getNumBytesAsUTF8(), XML_TRUE);
        return refused ? nullptr : std::move (root);
    }

private:
    XML_Parser parser;
    const bool onlyRootAttributes;
    std::vector<OpenElement> open;
    std::unique_ptr<juce::XmlElement> root;
    std::unordered_set<std::string> names;
    std::string text;
    bool refused = false;

    static TreeBuilder& of (void* data) { return *static_cast<TreeBuilder*> (data); }

    /** Expat may still call after a stop, for what it holds already. */
    bool isStopped() const { return refused || root != nullptr; }

    void refuse()
    {
        refused = true;
        XML_StopParser (parser, XML_FALSE);
    }

    /** The root is whole: anything after it is not looked at, as JUCE's parser does not. */
    void finish (std::unique_ptr<juce::XmlElement> element)
    {
        root = std::move (element);
        XML_StopParser (parser, XML_FALSE);
    }

    bool isNewNameBeyondLimit (const XML_Char* name)
    {
        return names.emplace (name).second && names.size() > (size_t) documents::maxNames;
    }

    bool acceptsNames (const XML_Char* tag, const XML_Char** attributes)
    {
        if (isNewNameBeyondLimit (tag))
            return false;

        for (int count = 0; attributes[2 * count] != nullptr; ++count)
            if (count >= documents::maxAttributes || isNewNameBeyondLimit (attributes[2 * count]))
                return false;

        return true;
    }

    /** As JUCE's parser does, a text that is nothing but white space is no text. */
    void addText (bool evenIfBlank)
    {
        const auto content = juce::String::fromUTF8 (text.data(), (int) text.size());
        text.clear();

        if (! open.empty() && (evenIfBlank || content.containsNonWhitespaceChars()))
            open.back().children.emplace_back (juce::XmlElement::createTextElement (content));
    }

    void start (const XML_Char* tag, const XML_Char** attributes)
    {
        if ((int) open.size() >= documents::maxNesting || ! acceptsNames (tag, attributes))
            return refuse();

        addText (false);
        auto element = std::make_unique<juce::XmlElement> (juce::String::fromUTF8 (tag));
        appendAttributes (attributeListOf (*element), attributes);

        if (onlyRootAttributes)
            return finish (std::move (element));

        open.push_back ({ std::move (element), {} });
    }

    void end()
    {
        addText (false);
        auto element = open.back().close();
        open.pop_back();

        if (open.empty())
            finish (std::move (element));
        else
            open.back().children.push_back (std::move (element));
    }

    static void XMLCALL startElement (void* data, const XML_Char* tag, const XML_Char** attributes)
    {
        if (! of (data).isStopped())
            of (data).start (tag, attributes);
    }

    static void XMLCALL endElement (void* data, const XML_Char*)
    {
        if (! of (data).isStopped())
            of (data).end();
    }

    static void XMLCALL characters (void* data, const XML_Char* characters, int length)
    {
        if (! of (data).isStopped())
            of (data).text.append (characters, (size_t) length);
    }

    /** A section of character data is a text of its own, however blank. */
    static void XMLCALL startSection (void* data)
    {
        if (! of (data).isStopped())
            of (data).addText (false);
    }

    static void XMLCALL endSection (void* data)
    {
        if (! of (data).isStopped())
            of (data).addText (true);
    }

    static void XMLCALL instruction (void* data, const XML_Char*, const XML_Char*)
    {
        if (! of (data).isStopped())
            of (data).addText (false);
    }

    /** An entity could expand to far more than the document holds; none of ours declares one. */
    static void XMLCALL entityDeclaration (void* data,
                                           const XML_Char*,
                                           int,
                                           const XML_Char*,
                                           int,
                                           const XML_Char*,
                                           const XML_Char*,
                                           const XML_Char*,
                                           const XML_Char*)
    {
        of (data).refuse();
    }

    /** Where a document type is declared outside, expat passes over an unknown entity: read here, it is refused. */
    static void XMLCALL skippedEntity (void* data, const XML_Char*, int) { of (data).refuse(); }
};

struct ParserDeleter
{
    void operator() (XML_Parser parser) const { XML_ParserFree (parser); }
};
} // namespace

std::unique_ptr<juce::XmlElement> XmlReader::read (const juce::String& text, bool onlyRootAttributes)
{
    // Whatever encoding the document declares, the text is already decoded.
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter> parser (XML_ParserCreate ("UTF-8"));

    if (parser == nullptr)
        return nullptr;

    return TreeBuilder (parser.get(), onlyRootAttributes).read (text);
}

} // namespace vrnx
