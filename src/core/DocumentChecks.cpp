/*
 * Vets files before their contents are used. readJsonFile chains the checks: the kind and size of
 * the file come before loading it, and the nesting and member counts of the text before parsing
 * it. A failure at any stage gives a void var.
 */
#include "core/DocumentChecks.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace vrnx::documents
{

namespace
{
// The view points into the text's own storage, so it holds only while that string lives unchanged.
std::string_view viewOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}
} // namespace

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path there instead of
    // throwing.
    const auto status = std::filesystem::status (std::filesystem::u8path (file.getFullPathName().toStdString()), error);

    return ! error && std::filesystem::is_regular_file (status);
}

bool isRegularFileOfAtMost (const juce::File& file, juce::int64 maxBytes)
{
    return isRegularFile (file) && file.getSize() <= maxBytes;
}

// One pass over the bytes, without building anything. It only counts and does not validate, so
// malformed text can pass and is left to the parser. An unclosed string simply runs to the end.
bool isSafeJson (const juce::String& text)
{
    const auto json = viewOf (text);
    int depth = 0, members = 0;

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
                // With maxNesting at 64, the 64th open bracket passes and the 65th is refused.
                if (++depth > maxNesting)
                    return false;
                break;
            case ']':
            // Held at 0, so that surplus closing brackets cannot offset later opening ones: after
            // "]]]", still only 64 levels may open.
            case '}': depth = std::max (depth - 1, 0); break;
            // Outside its texts, each member of an object has one colon, and nothing else has any.
            case ':':
                if (++members > maxJsonMembers)
                    return false;
                break;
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
