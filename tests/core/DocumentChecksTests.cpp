/*
 * Checks which documents are turned away: JSON text by its nesting and its number of members, and
 * files by their kind and size. The JSON cases come from a table built around the limits in
 * documents, so they follow when a limit changes. The file cases create their own files through
 * Scratch.
 */
#include "core/XmlDocuments.h"
#include "support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace vrnx::test
{
namespace
{

juce::String repeat (const juce::String& text, int times)
{
    return juce::String::repeatedString (text, times);
}

/** A document, and whether it may be parsed. */
struct DocumentCase
{
    const char* name;
    juce::String text;
    bool isSafe;
};

TEST (DocumentChecks, JsonIsRefusedDeeperThanOurFilesGo)
{
    // Several cases would give the opposite answer with a simpler count. The double quote inside
    // single quotes must not open a text, or it would hide the brackets after it, which with the
    // first one make one too many. Spare closings must not lower the depth below zero, or they
    // would make up for the extra opening. In the case with one more member, each object has a
    // single member, so the count must run over the whole document.
    const DocumentCase cases[] {
        { "a text table", R"({ "shared": { "helpDelay": "s" }, "": { "14": "power" } })", true },
        { "a million brackets", repeat ("[", 1000000), false },
        { "as deep as allowed", repeat ("[", documents::maxNesting) + repeat ("]", documents::maxNesting), true },
        { "one deeper", repeat ("{\"a\":", documents::maxNesting + 1), false },
        { "brackets in texts", R"({ "a": "[[[[\"[[[[", "b": "\\", "c": '[[[[' })" + repeat ("[", 60), true },
        { "a quote in a text of other quotes", "['\"', " + repeat ("[", documents::maxNesting), false },
        { "closings to spare", repeat ("]", 100) + repeat ("[", documents::maxNesting + 1), false },
        { "as many members as allowed", "{" + repeat (R"("k": 1, )", documents::maxJsonMembers - 1) + R"("k": 1})",
          true },
        { "one more member", "[" + repeat (R"({"k": 1}, )", documents::maxJsonMembers) + R"({"k": 1}])", false },
        { "colons in texts", "{" + repeat (R"("k": "::::", )", 1000) + R"("k": '::::'})", true },
    };

    for (const auto& [name, text, isSafe] : cases)
        EXPECT_EQ (documents::isSafeJson (text), isSafe) << name;
}

TEST (DocumentChecks, OnlyRegularFilesWithinTheirSizeAreRead)
{
    const auto document = Scratch::file ("a.xml");
    ASSERT_TRUE (document.replaceWithText ("<a/>"));
    EXPECT_NE (readXmlFile (document), nullptr);
    // The text has four bytes, one more than the limit passed here.
    EXPECT_EQ (readXmlFile (document, false, 3), nullptr);

    // Holes in a file cost nothing, but count towards its size.
    const auto huge = Scratch::file ("huge.xml");
    ASSERT_TRUE (huge.replaceWithText ("<a/>"));
    // One byte over the limit is the smallest size that has to be refused.
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), documents::maxStateBytes + 1);
    EXPECT_EQ (readXmlFile (huge), nullptr);

    const auto texts = Scratch::file ("texts.json");
    ASSERT_TRUE (texts.replaceWithText (R"({ "a": 1 })"));
    EXPECT_EQ ((int) documents::readJsonFile (texts)["a"], 1);
    EXPECT_TRUE (documents::readJsonFile (Scratch::file ("missing.json")).isVoid());
    EXPECT_TRUE (documents::readJsonFile (Scratch::file ("")).isVoid());

#if ! JUCE_WINDOWS
    // Opening either would never end: a pipe waits for a writer, and a device never runs out.
    const auto pipe = Scratch::file ("pipe.xml");
    // The owner may read and write the pipe, so a refusal comes from its kind and not from its
    // permissions.
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto device = Scratch::file ("device.xml");
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (device, true));

    for (const auto& file : { pipe, device })
    {
        EXPECT_EQ (readXmlFile (file), nullptr) << file.getFileName();
        EXPECT_TRUE (documents::readJsonFile (file).isVoid()) << file.getFileName();
    }
#endif
}

} // namespace
} // namespace vrnx::test
