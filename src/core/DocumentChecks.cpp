#include "core/DocumentChecks.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>

namespace vrnx::documents
{

namespace
{
std::string_view viewOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** Wherever it stands, in any case: our own files write every "<" of a value or a text as an escape. */
bool declaresEntities (const juce::String& text)
{
    const auto view = viewOf (text);
    constexpr std::string_view entity ("entity");

    for (auto at = view.find ("<!"); at != std::string_view::npos; at = view.find ("<!", at + 2))
    {
        const auto word = view.substr (at + 2, entity.size());
        const auto same = [] (char a, char b) { return (a >= 'A' && a <= 'Z' ? (char) (a - 'A' + 'a') : a) == b; };

        if (std::equal (word.begin(), word.end(), entity.begin(), entity.end(), same))
            return true;
    }

    return false;
}

/** Walks a text the way JUCE's XML parser reads it, step for step, but keeping only a count of the open elements
    instead of recursing. Any difference in where a tag, a value, a comment or an escape ends could hide levels from
    the count, so each step here takes exactly the characters that the parser takes.
*/
class XmlWalk
{
public:
    explicit XmlWalk (const juce::String& text) : input (text.getCharPointer()) {}

    /** How deep the elements go, or more than maxNesting once they go deeper, or an escape would read past the end. */
    int findNesting()
    {
        skipSpace();

        if (input.compareUpTo (juce::CharPointer_ASCII ("<!DOCTYPE"), 9) == 0 && ! skipDocumentType())
            return 0;

        readElements (1);
        return overrun ? maxNesting + 1 : deepest;
    }

private:
    enum class Tag
    {
        none, // no element: the one around it ends here
        text, // a text or a section, not an element
        empty, // an element without children, or one that the parser ends at a fault
        withChildren, // an element whose children follow
    };

    juce::String::CharPointerType input;
    bool outOfData = false, overrun = false;
    int depth = 0, deepest = 0;

    bool goesOn() const { return ! outOfData && ! overrun && deepest <= maxNesting; }

    /** Elements one after another, with all they hold, until something else stands there. */
    void readElements (int maxCount)
    {
        const auto outside = depth;

        for (int count = 0; count < maxCount && goesOn(); ++count)
        {
            const auto tag = readOpeningTag();

            if (tag == Tag::none)
                return;

            deepest = std::max (deepest, depth + 1);

            if (tag == Tag::empty)
                continue;

            ++depth;

            while (depth > outside && goesOn())
            {
                switch (readNextChild())
                {
                    case Tag::none: --depth; break;
                    case Tag::text: break;
                    case Tag::empty: deepest = std::max (deepest, depth + 1); break;
                    case Tag::withChildren: deepest = std::max (deepest, ++depth); break;
                }
            }
        }
    }

    static bool isNameCharacter (juce::juce_wchar c)
    {
        if (c < 160)
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == ':' || c == '.';

        return juce::CharacterFunctions::isLetterOrDigit (c);
    }

    /** To the next of these characters or the end. They are all ASCII, which no byte of a longer character is. */
    void skipBytesUntil (const char* stops)
    {
        const auto* start = input.getAddress();
        input = juce::String::CharPointerType (start + std::strcspn (start, stops));
    }

    void skipName()
    {
        while (isNameCharacter (*input))
            ++input;
    }

    juce::juce_wchar readNextChar()
    {
        const auto c = input.getAndAdvance();

        if (c == 0)
        {
            outOfData = true;
            --input;
        }

        return c;
    }

    /** Past the end marker if there is one; else marks the text as used up. */
    bool skipPast (const char* end)
    {
        const auto found = input.indexOf (juce::CharPointer_ASCII (end));

        if (found < 0)
            return ! (outOfData = true);

        input += found + (int) std::strlen (end);
        return true;
    }

    /** White space, comments and processing instructions, which the parser passes over between any two parts. */
    void skipSpace()
    {
        for (;;)
        {
            input.incrementToEndOfWhitespace();

            if (input.isEmpty())
            {
                outOfData = true;
                return;
            }

            if (*input == '<' && input[1] == '!' && input[2] == '-' && input[3] == '-')
            {
                input += 4;

                if (skipPast ("-->"))
                    continue;
            }
            else if (*input == '<' && input[1] == '?')
            {
                input += 2;

                if (skipPast ("?>"))
                    continue;
            }

            return;
        }
    }

    /** Its "<" and ">" pair up, quotes or not. False if it has no end, when nothing is parsed. */
    bool skipDocumentType()
    {
        input += 9;

        for (int open = 1; open > 0;)
        {
            const auto c = readNextChar();

            if (outOfData)
                return false;

            open += c == '<' ? 1 : c == '>' ? -1 : 0;
        }

        return true;
    }

    /** Steps over an escape. In a text (not a value), the parser reads the name of an unknown escape that begins
        with "<" as elements, at the depth where it stands.
    */
    void skipEscape (bool inText = false)
    {
        ++input;

        for (const auto* named : { "amp;", "quot;", "apos;", "lt;", "gt;" })
        {
            if (input.compareIgnoreCaseUpTo (juce::CharPointer_ASCII (named), (int) std::strlen (named)) == 0)
            {
                input += (int) std::strlen (named);
                return;
            }
        }

        if (*input != '#')
        {
            // Any other name runs to the next semicolon, wherever that is.
            const auto semicolon = input.indexOf ((juce::juce_wchar) ';');

            if (semicolon < 0)
            {
                outOfData = true;
                return;
            }

            const juce::String name (input, (size_t) semicolon);
            input += semicolon + 1;

            if (inText && name.startsWithChar ('<') && name.length() > 1)
            {
                XmlWalk elements (name);
                elements.depth = elements.deepest = depth;
                elements.readElements (std::numeric_limits<int>::max());
                deepest = std::max (deepest, elements.deepest);
                overrun = overrun || elements.overrun;
            }

            return;
        }

        ++input;

        if (*input == 'x' || *input == 'X')
        {
            ++input;

            for (int digits = 0; *input != ';'; ++input)
                if (juce::CharacterFunctions::getHexDigitValue (*input) < 0 || ++digits > 8)
                    break;

            // The parser steps over the character that ended the digits, even the end of the text.
            if (*input == 0)
                overrun = true;
            else
                ++input;
        }
        else if (*input >= '0' && *input <= '9')
        {
            for (int digits = 0; *input != ';'; ++input)
                if (*input == 0)
                    return;
                else if (++digits > 12)
                    break;

            ++input;
        }
    }

    void skipQuotedValue()
    {
        const auto quote = readNextChar();

        while (! outOfData && ! overrun)
        {
            const auto c = readNextChar();

            if (c == quote)
                return;

            --input;

            if (c == '&')
            {
                skipEscape();
                continue;
            }

            const char stops[] { (char) quote, '&', 0 };
            skipBytesUntil (stops);

            if (*input == quote)
            {
                ++input;
                return;
            }

            outOfData = *input == 0;
        }
    }

    /** An opening tag with its attributes. */
    Tag readOpeningTag()
    {
        skipSpace();

        if (outOfData || *input != '<')
            return Tag::none;

        ++input;

        if (! isNameCharacter (*input))
        {
            skipSpace();

            if (! isNameCharacter (*input))
                return Tag::none;
        }

        skipName();

        for (;;)
        {
            skipSpace();

            if (*input == '/' && input[1] == '>')
            {
                input += 2;
                return Tag::empty;
            }

            if (*input == '>')
            {
                ++input;
                return Tag::withChildren;
            }

            if (! isNameCharacter (*input))
                return Tag::empty;

            skipName();
            skipSpace();

            if (readNextChar() != '=')
                return Tag::empty;

            skipSpace();

            if (*input != '"' && *input != '\'')
                return Tag::empty;

            skipQuotedValue();
        }
    }

    /** The next thing inside the innermost open element. */
    Tag readNextChild()
    {
        const auto beforeSpace = input;
        skipSpace();

        if (outOfData)
            return Tag::none;

        if (*input == '<' && input[1] == '/')
        {
            const auto end = input.indexOf ((juce::juce_wchar) '>');

            if (end >= 0)
                input += end + 1;

            return Tag::none;
        }

        if (*input == '<' && input[1] == '!' && (input + 2).compareUpTo (juce::CharPointer_ASCII ("[CDATA["), 7) == 0)
        {
            input += 9;
            skipPast ("]]>");
            return Tag::text;
        }

        if (*input == '<')
            return readOpeningTag();

        input = beforeSpace;
        skipText();
        return Tag::text;
    }

    void skipText()
    {
        while (! outOfData && ! overrun)
        {
            if (*input == '<')
            {
                if (input[1] != '!' || input[2] != '-' || input[3] != '-')
                    return;

                input += 4;
                skipPast ("-->");
            }
            else if (*input == 0)
                outOfData = true;
            else if (*input == '&')
                skipEscape (true);
            else
                skipBytesUntil ("<&");
        }
    }
};
} // namespace

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    const auto status = std::filesystem::status (std::filesystem::u8path (file.getFullPathName().toStdString()), error);

    return ! error && std::filesystem::is_regular_file (status);
}

bool isRegularFileOfAtMost (const juce::File& file, juce::int64 maxBytes)
{
    return isRegularFile (file) && file.getSize() <= maxBytes;
}

bool isSafeXml (const juce::String& text)
{
    return ! declaresEntities (text) && XmlWalk (text).findNesting() <= maxNesting;
}

bool isSafeJson (const juce::String& text)
{
    const auto json = viewOf (text);
    int depth = 0;

    for (size_t position = 0; position < json.size(); ++position)
    {
        switch (const auto c = json[position])
        {
            case '"':
            case '\'':
                // Along the string, stepping over each escaped character. JUCE takes either quote.
                while (++position < json.size() && json[position] != c)
                    position += json[position] == '\\' ? 1 : 0;
                break;
            case '[':
            case '{':
                if (++depth > maxNesting)
                    return false;
                break;
            case ']':
            case '}': depth = std::max (depth - 1, 0); break;
            default: break;
        }
    }

    return true;
}

juce::var readJsonFile (const juce::File& file, juce::int64 maxBytes)
{
    if (! isRegularFileOfAtMost (file, maxBytes))
        return {};

    const auto text = file.loadFileAsString();
    return isSafeJson (text) ? juce::JSON::parse (text) : juce::var();
}

} // namespace vrnx::documents
