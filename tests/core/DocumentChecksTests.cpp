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

/** Elements inside each other, the innermost written in the given way. */
juce::String nestElements (int depth, const juce::String& innermost = "<a/>")
{
    return repeat ("<a>", depth - 1) + innermost + repeat ("</a>", depth - 1);
}

TEST (DocumentChecks, XmlIsRefusedWithEntitiesOrDeeperThanOurFilesGo)
{
    const DocumentCase cases[] {
        { "a state of ours", R"(<?xml version="1.0"?><Quenza guiw="800"><KEYMAPPINGS/><p><q/></p></Quenza>)", true },
        { "an entity that holds itself", R"(<!DOCTYPE Quenza [<!ENTITY x "P&x;">]><Quenza guiw="&x;"/>)", false },
        { "an entity in other letters", R"(<!doctype q [<!entity x "y">]><q a="&x;"/>)", false },
        { "a document type without entities", R"(<!DOCTYPE q><q/>)", true },
        { "as deep as allowed", nestElements (documents::maxNesting), true },
        { "one deeper", nestElements (documents::maxNesting + 1), false },
        { "closing tags quoted in a value", nestElements (60, R"(<a v="/></a></a></a></a></a>"/>)"), true },
        { "opening tags quoted in a value", nestElements (60, repeat (R"(<a v='<a><a>'>)", 5) + repeat ("</a>", 5)),
          true },
        { "tags in comments and sections", nestElements (60, "<!--<a><a><a><a><a>--><![CDATA[<a><a><a><a><a>]]><a/>"),
          true },
        // The parser skips comments inside a tag, takes more than spaces before a value, ends a tag at a character
        // it does not expect, and lets an escape run past a quote; each must be read as it reads them.
        { "a closing inside a comment in a tag", "<r>" + repeat ("<a <!--/>-->>", documents::maxNesting), false },
        { "a comment that seems to end at its start", "<r>" + repeat ("<a><!--></a>-->", documents::maxNesting),
          false },
        { "a tab of another kind before a value", "<r>" + repeat ("<a b=\v\"/>\">", documents::maxNesting), false },
        { "a value after a name that is none", "<r><a !=\"" + nestElements (documents::maxNesting) + "\"/></r>",
          false },
        { "an escape that runs past its quote", "<r>" + repeat (R"(<a b="&#x"/>">)", documents::maxNesting), false },
        { "an escape cut short by the end", R"(<r b="&#x)", false },
        { "elements in the name of an unknown escape", "<r>&" + nestElements (documents::maxNesting) + ";</r>", false },
    };

    for (const auto& [name, text, isSafe] : cases)
    {
        EXPECT_EQ (documents::isSafeXml (text), isSafe) << name;

        // What is refused is never parsed, and what passes still parses.
        EXPECT_EQ (parseXmlText (text) != nullptr, isSafe) << name;
    }
}

TEST (DocumentChecks, JsonIsRefusedDeeperThanOurFilesGo)
{
    const DocumentCase cases[] {
        { "a text table", R"({ "shared": { "helpDelay": "s" }, "": { "14": "power" } })", true },
        { "a million brackets", repeat ("[", 1000000), false },
        { "as deep as allowed", repeat ("[", documents::maxNesting) + repeat ("]", documents::maxNesting), true },
        { "one deeper", repeat ("{\"a\":", documents::maxNesting + 1), false },
        { "brackets in texts", R"({ "a": "[[[[\"[[[[", "b": "\\", "c": '[[[[' })" + repeat ("[", 60), true },
        { "a quote in a text of other quotes", "['\"', " + repeat ("[", documents::maxNesting), false },
        { "closings to spare", repeat ("]", 100) + repeat ("[", documents::maxNesting + 1), false },
    };

    for (const auto& [name, text, isSafe] : cases)
        EXPECT_EQ (documents::isSafeJson (text), isSafe) << name;
}

TEST (DocumentChecks, OnlyRegularFilesWithinTheirSizeAreRead)
{
    const auto document = Scratch::file ("a.xml");
    ASSERT_TRUE (document.replaceWithText ("<a/>"));
    EXPECT_NE (readXmlFile (document), nullptr);
    EXPECT_EQ (readXmlFile (document, false, 3), nullptr);

    // Holes in a file cost nothing, but count towards its size.
    const auto huge = Scratch::file ("huge.xml");
    ASSERT_TRUE (huge.replaceWithText ("<a/>"));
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
