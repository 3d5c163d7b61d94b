#pragma once

#include <juce_core/juce_core.h>

namespace vrnx::documents
{

/** Beyond these a document is not one of ours, and is not read. Ours stay far below them. */
constexpr juce::int64 maxStateBytes = juce::int64 (64) << 20;
constexpr juce::int64 maxSettingsBytes = juce::int64 (8) << 20;

/** Every instance reads the text table as it is made, and JUCE reads a text of JSON at about 5 MB a second. */
constexpr juce::int64 maxTextTableBytes = juce::int64 (128) << 10;
constexpr int maxNesting = 64;

/** JUCE adds a member of an object only after comparing it with every one before it, looks an attribute up along
    all of an element's, and keeps every name that it has met in one sorted table: each costs time in proportion to
    how many there are. Ours have a few dozen.
*/
constexpr int maxAttributes = 256;
constexpr int maxNames = 1024;
constexpr int maxJsonMembers = 4096;

/** True for a file that holds data: not a folder, a pipe or a device, which could block a reader or never end. A link
    counts as what it leads to.
*/
bool isRegularFile (const juce::File&);

/** A regular file of at most that size. */
bool isRegularFileOfAtMost (const juce::File&, juce::int64 maxBytes);

/** False for a text that nests its arrays and objects deeper than maxNesting, or has more than maxJsonMembers members
    in all its objects together.
*/
bool isSafeJson (const juce::String& text);

/** The parsed file, or void if it is not a regular file within the size, is unsafe or does not parse. */
juce::var readJsonFile (const juce::File&, juce::int64 maxBytes = maxSettingsBytes);

} // namespace vrnx::documents
