#include "core/XmlReader.h"

#include "core/DocumentChecks.h"

#include <algorithm>
#include <expat.h>
#include <optional>
#include <string>
#include <string_view>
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

/** JUCE writes any character that it does not write as it is as a reference, even one that no XML document may hold:
    the controls and the halves of a pair that a file's name can have on Linux, the two characters that are none, and
    those beyond U+10FFFF that a name which is not UTF-8 decodes to. Expat refuses those, so while it reads, each is
    written as four characters of its own from the end of the private ones, each of which carries six of its bits. A
    reference to one of these characters of our own is written so too. That is exact as long as the document holds none
    of them as they are; if it does, nothing is replaced.
*/
class StandIns
{
public:
    /** The text with stand-ins for each such reference, or nothing if none is needed or it would not be exact.

        One pass, forward: comments, sections and instructions hold no references, only what looks like them, and the
        document type is passed over whole.
    */
    static std::optional<std::string> replace (std::string_view text)
    {
        std::string replaced;
        size_t copied = 0;
        bool isNeeded = false;

        for (auto at = text.find_first_of ("<&"); at < text.size(); at = text.find_first_of ("<&", at))
        {
            if (text[at] == '<')
            {
                at = skipMarkup (text, at);
                continue;
            }

            const auto reference = readReference (text, at);

            if (reference.isWhole && (isRefused (reference.character) || isStandIn (reference.character)))
            {
                replaced.append (text.substr (copied, at - copied));
                appendStandIns (replaced, reference.character);
                copied = at + reference.length;
                isNeeded = isNeeded || isRefused (reference.character);
            }

            at += reference.length;
        }

        if (! isNeeded || text.find (standInBytes) != std::string_view::npos)
            return std::nullopt;

        replaced.append (text.substr (copied));
        return replaced;
    }

    /** The characters back in place of their stand-ins, which come in fours. */
    static std::string restore (const std::string& text)
    {
        std::string restored;
        size_t copied = 0;

        for (auto at = text.find (standInBytes); at != std::string::npos; at = text.find (standInBytes, copied))
        {
            restored.append (text, copied, at - copied);
            copied = at + bytesPerCharacter;

            if (copied > text.size())
                return restored;

            juce::uint32 character = 0;

            for (size_t i = 0; i < standInsPerCharacter; ++i)
                character = (character << bitsPerStandIn) | ((juce::uint8) text[at + i * 4 + 3] & 0x3fu);

            restored += juce::String::charToString ((juce::juce_wchar) character).toStdString();
        }

        restored.append (text, copied);
        return restored;
    }

private:
    /** From U+10FF00 to U+10FF3F. In UTF-8 each begins with these bytes, and the fourth is 0x80 and its six bits. */
    static constexpr juce::uint32 firstStandIn = 0x10ff00, numStandIns = 0x40;
    static constexpr std::string_view standInBytes { "\xf4\x8f\xbc" };
    static constexpr size_t standInsPerCharacter = 4, bitsPerStandIn = 6, bytesPerCharacter = 4 * standInsPerCharacter;

    /** The first character that four stand-ins cannot carry, and more than JUCE ever writes. */
    static constexpr juce::uint32 tooLarge = 1u << (standInsPerCharacter * bitsPerStandIn);

    static bool isStandIn (juce::uint32 c) { return c >= firstStandIn && c < firstStandIn + numStandIns; }

    /** Tab, line feed and carriage return are allowed; a nul no string of JUCE's can hold. */
    static bool isRefused (juce::uint32 c)
    {
        const auto isControl = c > 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        return isControl || (c >= 0xd800 && c < 0xe000) || c == 0xfffe || c == 0xffff || (c > 0x10ffff && c < tooLarge);
    }

    static void appendStandIns (std::string& text, juce::uint32 character)
    {
        for (auto i = (int) standInsPerCharacter; --i >= 0;)
        {
            text += standInBytes;
            text += (char) (0x80u | ((character >> (bitsPerStandIn * (size_t) i)) & 0x3fu));
        }
    }

    /** Where what begins at this "<" ends, for the kinds of markup that hold no references. */
    static size_t skipMarkup (std::string_view text, size_t at)
    {
        const auto skipTo = [&] (size_t from, std::string_view end)
        {
            const auto found = text.find (end, from);
            return found == std::string_view::npos ? text.size() : found + end.size();
        };

        const auto startsWith = [&] (std::string_view start) { return text.compare (at, start.size(), start) == 0; };

        if (startsWith ("<!--"))
            return skipTo (at + 4, "-->");

        if (startsWith ("<![CDATA["))
            return skipTo (at + 9, "]]>");

        if (startsWith ("<?"))
            return skipTo (at + 2, "?>");

        if (startsWith ("<!DOCTYPE"))
            return skipDocumentType (text, at + 9);

        return at + 1;
    }

    /** Its literals may hold what looks like the start of a comment, and its comments a quote. */
    static size_t skipDocumentType (std::string_view text, size_t at)
    {
        for (bool isInSubset = false; at < text.size();)
        {
            const auto c = text[at];

            if (c == '"' || c == '\'')
                at = std::min (text.find (c, at + 1), text.size()) + 1;
            else if (c == '<' && (text.compare (at, 4, "<!--") == 0 || text.compare (at, 2, "<?") == 0))
                at = skipMarkup (text, at);
            else if (c == '>' && ! isInSubset)
                return at + 1;
            else
            {
                isInSubset = c == '[' || (isInSubset && c != ']');
                ++at;
            }
        }

        return text.size();
    }

    struct Reference
    {
        size_t length;
        bool isWhole;
        juce::uint32 character;
    };

    /** A reference such as "&#10;" or "&#x1F;" at this "&", however many digits it has. Its length is what was read,
        at least one.
    */
    static Reference readReference (std::string_view text, size_t at)
    {
        if (text.compare (at, 2, "&#") != 0)
            return { 1, false, 0 };

        const auto isHex = at + 2 < text.size() && (text[at + 2] == 'x' || text[at + 2] == 'X');
        const auto first = at + (isHex ? 3 : 2);
        auto end = first;
        juce::uint32 character = 0;

        for (; end < text.size(); ++end)
        {
            const auto c = text[end];
            const auto value = isHex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (juce::uint8) c)
                                     : (c >= '0' && c <= '9' ? c - '0' : -1);

            if (value < 0)
                break;

            character = std::min (character * (isHex ? 16u : 10u) + (juce::uint32) value, tooLarge);
        }

        const auto isWhole = end > first && end < text.size() && text[end] == ';';
        return { end - at + (isWhole ? 1 : 0), isWhole, character };
    }
};

/** JUCE keeps each name once, so the address of its text tells names apart. */
using NameSet = std::unordered_set<const void*>;

bool isNewNameBeyondLimit (NameSet& names, const juce::String& pooledName)
{
    return names.insert (pooledName.getCharPointer().getAddress()).second
           && names.size() > (size_t) documents::maxNames;
}

/** False, leaving the list unfinished, once the document has more names than it may. */
template <typename Node>
bool appendAttributes (juce::LinkedListPointer<Node>& list,
                       const XML_Char** attributes,
                       NameSet& names,
                       bool hasStandIns)
{
    typename juce::LinkedListPointer<Node>::Appender appender (list);

    for (auto** attribute = attributes; *attribute != nullptr; attribute += 2)
    {
        const juce::Identifier name (juce::String::fromUTF8 (attribute[0]));

        if (isNewNameBeyondLimit (names, name.toString()))
            return false;

        const auto value = hasStandIns ? juce::String::fromUTF8 (StandIns::restore (attribute[1]).c_str())
                                       : juce::String::fromUTF8 (attribute[1]);
        appender.append (new Node (name, value));
    }

    return true;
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
        XML_SetAttlistDeclHandler (parser, attributeListDeclaration);
    }

    std::unique_ptr<juce::XmlElement> read (const juce::String& text)
    {
        const std::string_view original (text.toRawUTF8(), text.getNumBytesAsUTF8());

        if (original.size() > (size_t) documents::maxStateBytes)
            return nullptr;

        const auto replaced = StandIns::replace (original);
        const auto toParse = replaced.has_value() ? std::string_view (*replaced) : original;

        hasStandIns = replaced.has_value();
        XML_Parse (parser, toParse.data(), (int) toParse.size(), XML_TRUE);
        return refused ? nullptr : std::move (root);
    }

private:
    XML_Parser parser;
    const bool onlyRootAttributes;
    std::vector<OpenElement> open;
    std::unique_ptr<juce::XmlElement> root;
    NameSet names;
    std::string text;
    bool refused = false, hasStandIns = false;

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

    static bool hasAtMostMaxAttributes (const XML_Char** attributes)
    {
        for (int count = 0; attributes[2 * count] != nullptr; ++count)
            if (count >= documents::maxAttributes)
                return false;

        return true;
    }

    /** Blank in any locale, so that no text needs to be made of it. */
    bool isPlainSpace() const { return text.find_first_not_of (" \t\n\r") == std::string::npos; }

    /** As JUCE's parser does, a text that is nothing but white space is no text. */
    void addText (bool evenIfBlank)
    {
        if (! evenIfBlank && isPlainSpace())
            return text.clear();

        const auto content = juce::String::fromUTF8 (hasStandIns ? StandIns::restore (text).c_str() : text.c_str());
        text.clear();

        if (! open.empty() && (evenIfBlank || content.containsNonWhitespaceChars()))
            open.back().children.emplace_back (juce::XmlElement::createTextElement (content));
    }

    void start (const XML_Char* tag, const XML_Char** attributes)
    {
        if ((int) open.size() >= documents::maxNesting || ! hasAtMostMaxAttributes (attributes))
            return refuse();

        addText (false);
        auto element = std::make_unique<juce::XmlElement> (juce::String::fromUTF8 (tag));

        if (isNewNameBeyondLimit (names, element->getTagName())
            || ! appendAttributes (attributeListOf (*element), attributes, names, hasStandIns))
            return refuse();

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

    /** Expat would add a declared default to every element of its type, over and over, where JUCE's parser gave none;
        none of ours declares one.
    */
    static void XMLCALL
    attributeListDeclaration (void* data, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*, int)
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
