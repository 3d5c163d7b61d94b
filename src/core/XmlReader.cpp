#include "core/XmlReader.h"

#include "core/DocumentChecks.h"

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

/** JUCE writes any character that it does not write as it is as a reference, even one that no XML document may hold,
    such as the controls that a file's name can have on Linux. Expat refuses those, so while it reads, each is replaced
    by a character of its own from the end of the private ones. That is exact as long as the document holds none of
    these itself; if it does, nothing is replaced.
*/
class StandIns
{
public:
    /** The text with a stand-in for each such reference, or nothing if there is none or it would not be exact. */
    static std::optional<std::string> replace (std::string_view text)
    {
        if (! hasReferenceToReplace (text))
            return std::nullopt;

        std::string replaced;
        bool isNeeded = false;

        for (size_t at = 0; at < text.size();)
        {
            const auto next = std::min (text.find ("&#", at), text.find (sectionStart, at));
            replaced.append (text.substr (at, std::min (next, text.size()) - at));

            if (next == std::string_view::npos)
                break;

            // A section holds no references, only what looks like them.
            if (text.compare (next, sectionStart.size(), sectionStart) == 0)
            {
                const auto end = std::min (text.find ("]]>", next), text.size());
                replaced.append (text.substr (next, end - next));
                at = end;
                continue;
            }

            const auto [length, character] = readReference (text.substr (next));

            if (character >= firstStandIn && character < firstStandIn + standInRange)
                return std::nullopt;

            if (const auto index = indexOf (character); length > 0 && index >= 0)
            {
                replaced += "&#" + std::to_string (firstStandIn + (juce::uint32) index) + ";";
                isNeeded = true;
                at = next + length;
            }
            else
            {
                replaced += "&#";
                at = next + 2;
            }
        }

        if (! isNeeded || text.find (standInBytes) != std::string_view::npos)
            return std::nullopt;

        return replaced;
    }

    /** The characters back in place of their stand-ins. */
    static std::string restore (std::string text)
    {
        for (auto at = text.find (standInBytes); at != std::string::npos; at = text.find (standInBytes, at + 1))
        {
            const auto index = (int) (juce::uint8) text[at + standInBytes.size()] - 0x80;

            if (index < 0 || index >= (int) numStandIns)
                continue;

            text.replace (at, standInBytes.size() + 1, juce::String::charToString (characterAt (index)).toStdString());
        }

        return text;
    }

private:
    /** From U+10FF00 on. In UTF-8 each begins with these bytes, as do all up to standInRange, and the fourth is 0x80
        and its index.
    */
    static constexpr juce::uint32 firstStandIn = 0x10ff00, numStandIns = 0x22, standInRange = 0x40;
    static constexpr std::string_view standInBytes { "\xf4\x8f\xbc" };
    static constexpr std::string_view sectionStart { "<![CDATA[" };
    static constexpr size_t maxDigits = 8;

    /** The controls, then the two characters that are none. Tab, line feed and carriage return are allowed. */
    static juce::juce_wchar characterAt (int index)
    {
        return (juce::juce_wchar) (index < 0x20 ? index : 0xfffe + index - 0x20);
    }

    /** Most documents have none, and are then not copied. */
    static bool hasReferenceToReplace (std::string_view text)
    {
        for (auto at = text.find ("&#"); at != std::string_view::npos; at = text.find ("&#", at + 2))
            if (const auto [length, character] = readReference (text.substr (at));
                length > 0 && indexOf (character) >= 0)
                return true;

        return false;
    }

    static int indexOf (juce::uint32 character)
    {
        if (character == 0 || character == '\t' || character == '\n' || character == '\r')
            return -1;

        if (character < 0x20)
            return (int) character;

        return character == 0xfffe || character == 0xffff ? (int) (character - 0xfffe + 0x20) : -1;
    }

    /** The length of a reference such as "&#10;" or "&#x1F;", and its character. No length if it is none. */
    static std::pair<size_t, juce::uint32> readReference (std::string_view text)
    {
        const auto isHex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
        const size_t first = isHex ? 3 : 2;
        const auto end = text.find (';');

        if (end == std::string_view::npos || end <= first || end - first > maxDigits)
            return { 0, 0 };

        juce::uint32 character = 0;

        for (const auto c : text.substr (first, end - first))
        {
            const auto value = isHex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (juce::uint8) c)
                                     : (c >= '0' && c <= '9' ? c - '0' : -1);

            if (value < 0)
                return { 0, 0 };

            character = character * (isHex ? 16u : 10u) + (juce::uint32) value;
        }

        return { end + 1, character };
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
