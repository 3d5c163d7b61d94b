#pragma once

#include <juce_core/juce_core.h>

namespace vrnx::documents
{

/** Beyond these a document is not one of ours, and is not read. Ours stay far below them. */
constexpr juce::int64 maxStateBytes = juce::int64 (64) << 20;
constexpr juce::int64 maxSettingsBytes = juce::int64 (8) << 20;
constexpr int maxNesting = 64;

/** True for a file that holds data: not a folder, a pipe or a device, which could block a reader or never end. A link
    counts as what it leads to.
*/
bool isRegularFile (const juce::File&);

/** A regular file of at most that size. */
bool isRegularFileOfAtMost (const juce::File&, juce::int64 maxBytes);

/** False for a text that JUCE's parser must not be given: one that declares entities, which expand without a limit,
    nests its elements deeper than maxNesting as the parser reads them, since it recurses for each level, or ends
    inside a hexadecimal escape, which the parser reads past the end.
*/
bool isSafeXml (const juce::String& text);

/** False for a text that nests its arrays and objects deeper than maxNesting. */
bool isSafeJson (const juce::String& text);

/** The parsed file, or void if it is not a regular file within the size, is unsafe or does not parse. */
juce::var readJsonFile (const juce::File&, juce::int64 maxBytes = maxSettingsBytes);

} // namespace vrnx::documents
