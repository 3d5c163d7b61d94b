#include "core/DocumentChecks.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace vrnx::documents
{

namespace
{
using Text = std::string_view;

Text viewOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

bool startsWithAt (Text text, size_t position, Text start)
{
    return text.compare (position, start.size(), start) == 0;
}

/** Just past the end marker, or the end of the text. */
size_t skipPast (Text text, size_t position, Text end)
{
    const auto found = text.find (end, position);
    return found == Text::npos ? text.size() : found + end.size();
}

/** Past a declaration such as a document type: its own "<" and ">" pair up, as JUCE reads them. */
size_t skipDeclaration (Text text, size_t position)
{
    for (int open = 0; position < text.size(); ++position)
    {
        if (text[position] == '<')
            ++open;
        else if (text[position] == '>' && --open == 0)
            return position + 1;
    }

    return text.size();
}

/** Past an opening tag, whose quoted values may hold ">". Tells whether it closes itself. */
size_t skipOpeningTag (Text text, size_t position, bool& closesItself)
{
    for (bool afterEquals = false; position < text.size(); ++position)
    {
        const auto c = text[position];

        if (c == '>')
        {
            closesItself = text[position - 1] == '/';
            return position + 1;
        }

        if (afterEquals && (c == '"' || c == '\''))
        {
            position = text.find (c, position + 1);

            if (position == Text::npos)
                return text.size();
        }

        // A space that this does not know ends the value's chance of a quote, which can only count more levels.
        if (c == '=')
            afterEquals = true;
        else if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            afterEquals = false;
    }

    return text.size();
}

bool containsIgnoringCase (Text text, Text word)
{
    const auto same = [] (char a, char b) { return (a >= 'A' && a <= 'Z' ? (char) (a - 'A' + 'a') : a) == b; };
    return std::search (text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

/** How deep the elements go. A declaration of entities counts as too deep. */
int findNesting (Text text)
{
    int depth = 0, deepest = 0;

    for (size_t position = text.find ('<'); position < text.size(); position = text.find ('<', position))
    {
        if (startsWithAt (text, position, "<!--"))
            position = skipPast (text, position, "-->");
        else if (startsWithAt (text, position, "<![CDATA["))
            position = skipPast (text, position, "]]>");
        else if (startsWithAt (text, position, "<?"))
            position = skipPast (text, position, "?>");
        else if (startsWithAt (text, position, "<!"))
        {
            const auto end = skipDeclaration (text, position);

            if (containsIgnoringCase (text.substr (position, end - position), "<!entity"))
                return maxNesting + 1;

            position = end;
        }
        else if (startsWithAt (text, position, "</"))
        {
            // A surplus closing tag ends the parse, so it gives nothing back to count on.
            depth = std::max (depth - 1, 0);
            position = skipPast (text, position, ">");
        }
        else
        {
            bool closesItself = false;
            deepest = std::max (deepest, ++depth);
            position = skipOpeningTag (text, position + 1, closesItself);
            depth -= closesItself ? 1 : 0;
        }

        if (deepest > maxNesting)
            break;
    }

    return deepest;
}
} // namespace

bool isRegularFileOfAtMost (const juce::File& file, juce::int64 maxBytes)
{
    std::error_code error;
    const auto status = std::filesystem::status (std::filesystem::u8path (file.getFullPathName().toStdString()), error);

    return ! error && std::filesystem::is_regular_file (status) && file.getSize() <= maxBytes;
}

bool isSafeXml (const juce::String& text)
{
    return findNesting (viewOf (text)) <= maxNesting;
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
