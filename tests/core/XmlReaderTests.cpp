/*
 * Checks parseXmlText against hostile, damaged and ordinary documents, and against JUCE's own
 * parser. Small helpers build documents that lie exactly at a limit or one step beyond it. One
 * table states which texts are read and which are refused, and later tests compare the resulting
 * trees with what JUCE reads or wrote. Control characters get special attention, because JUCE
 * writes them as references that XML itself does not allow. The last test measures processor time
 * at two lengths to show that the cost grows in proportion.
 */
#include "core/XmlDocuments.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>

namespace vrnx::test
{
namespace
{

juce::String repeated (const juce::String& text, int times)
{
    return juce::String::repeatedString (text, times);
}

/** Elements inside each other, the innermost written in the given way. */
juce::String nestElements (int depth, const juce::String& innermost = "<a/>")
{
    // The innermost element counts as one level, hence depth - 1 around it: a depth of 3 gives
    // <a><a><a/></a></a>.
    return repeated ("<a>", depth - 1) + innermost + repeated ("</a>", depth - 1);
}

/** An element with that many attributes. */
juce::String withAttributes (int count)
{
    juce::String element ("<a");

    // The names stay distinct beyond the limit, because the second number rises when the first
    // starts again: the attribute after the last allowed one is a0x1. The element is thus refused
    // for its count and not for a repeated name.
    for (int i = 0; i < count; ++i)
        element << " a" << (i % documents::maxAttributes) << "x" << (i / documents::maxAttributes) << "=\"\"";

    return element + "/>";
}

/** A root with so many children of different tags that the document has that many names. */
juce::String withNames (int count)
{
    juce::String document ("<r>");

    // Starts at 1 because the root's own tag is a name too: a count of 3 gives r, t1 and t2.
    for (int i = 1; i < count; ++i)
        document << "<t" << i << "/>";

    return document + "</r>";
}

/** Sets the locale for the test's span. JUCE's own parser read some documents differently in a UTF-8 locale. */
struct ScopedLocale
{
    // With a null name, setlocale only reports the current locale. The answer is copied into a
    // string because a later call may overwrite the buffer it points to.
    explicit ScopedLocale (const char* name) : previous (std::setlocale (LC_ALL, nullptr))
    {
        // If the system does not have the locale, this changes nothing and the test runs in the
        // locale already set.
        std::setlocale (LC_ALL, name);
    }

    ~ScopedLocale() { std::setlocale (LC_ALL, previous.c_str()); }

    const std::string previous;
};

struct ReadingCase
{
    const char* name;
    juce::String text;
    bool isRead;
};

TEST (XmlReader, RefusesWhatCouldExpandOrOverwhelmAndReadsTheRest)
{
    // The upper-case form of this letter is a plain I, so a comparison that ignores case can take
    // the word for ENTITY, depending on the locale.
    const auto dotlessI = juce::String::charToString ((juce::juce_wchar) 0x131);

    // Each limit appears twice, once just met and once exceeded by one, so a check that is off by
    // one fails here. Tags inside comments and sections are no elements and must not add to the
    // depth. In a section, &#1; is plain text and not a reference.
    const ReadingCase cases[] {
        { "a state of ours", R"(<?xml version="1.0"?><Quenza guiw="800"><KEYMAPPINGS/><p><q/></p></Quenza>)", true },
        { "an entity that holds itself", R"(<!DOCTYPE Quenza [<!ENTITY x "P&x;">]><Quenza guiw="&x;"/>)", false },
        { "an entity declared with a dotless i",
          "<!DOCTYPE Quenza [<!ENT" + dotlessI + "TY x \"P&x;\">]><Quenza guiw=\"&x;\"/>", false },
        { "an entity in other letters", R"(<!doctype q [<!entity x "y">]><q a="&x;"/>)", false },
        { "an entity of a document type kept elsewhere", R"(<!DOCTYPE q SYSTEM "q.dtd"><q>&x;</q>)", false },
        { "a document type without entities", R"(<!DOCTYPE q><q/>)", true },
        { "an instruction before a text", "<Quenza><?x?>y</Quenza>", true },
        { "an unknown escape before one cut short", "<Quenza><a>&z &#x41", false },
        { "escapes cut short among elements", "<Quenza><a>&<a>&&#x;", false },
        { "an escape cut short by the end", R"(<r b="&#x)", false },
        { "as deep as allowed", nestElements (documents::maxNesting), true },
        { "one deeper", nestElements (documents::maxNesting + 1), false },
        { "tags in comments and sections", nestElements (60, "<!--<a><a><a><a><a>--><![CDATA[<a><a><a><a><a>]]><a/>"),
          true },
        { "as many attributes as allowed", withAttributes (documents::maxAttributes), true },
        { "one more attribute", withAttributes (documents::maxAttributes + 1), false },
        { "as many names as allowed", withNames (documents::maxNames), true },
        { "one more name", withNames (documents::maxNames + 1), false },
        { "no root", "<?xml version=\"1.0\"?>", false },
        { "a root cut short", "<r><a/>", false },
        { "something after the root, which is not read", "<r/><", true },
        { "a control that JUCE writes", "<r a='&#1;'>&#x1f;</r>", true },
        { "a control and a character that stands in for one",
          "<r a='&#1;' b='" + juce::String::charToString (0x10ff01) + "'/>", false },
        { "a control and a reference to a character that stands in for one", "<r a='&#1;' b='&#x10FF3F;'/>", true },
        { "a control and an attribute-list declaration", "<!DOCTYPE r [<!ATTLIST r z CDATA 'd'>]><r a='&#1;'/>",
          false },
        { "an attribute-list declaration without a default", "<!DOCTYPE r [<!ATTLIST r z CDATA #IMPLIED>]><r/>",
          false },
        { "a control in a section", "<r><![CDATA[&#1;]]></r>", true },
        { "only the root's opening tag is read when that is all that is asked for", "<r a='1'><a>&z;", false },
    };

    // Each case must have the same result in both locales, as character functions of the C library
    // may classify letters differently in each.
    for (const auto* locale : { "C", "C.UTF-8" })
    {
        const ScopedLocale scoped (locale);

        for (const auto& [name, text, isRead] : cases)
            EXPECT_EQ (parseXmlText (text) != nullptr, isRead) << name << " in " << locale;
    }

    // With true as the second argument, reading ends after the root's opening tag. The unfinished
    // rest, for which the table's last case is refused, then does no harm, and the root has no
    // children.
    const auto root = parseXmlText ("<r a='1'><a>&z;", true);
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("a"), "1");
    EXPECT_EQ (root->getNumChildElements(), 0);
}

TEST (XmlReader, ReadsDocumentsAsJuceReadsThem)
{
    // Each of these JUCE's parser reads safely, as it reads every document that JUCE writes.
    const char* documents[] {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<a b=\"1\"\r\n   c=\"2\">\r\n  <d/>\r\n</a>\r\n",
        "<a v='&quot;&apos;&amp;&lt;&gt;&#10;&#13;&#9;&#233;&#x1D11E;' w=\"&#12354;\"/>",
        "<a> x <b/> y &amp; &lt;z&gt; &#x41;&#233; </a>",
        "<a>  <b/>  &#32;  </a>",
        "<a>x<!-- a comment -->y<?p?><b/>z</a>",
        "<a><![CDATA[ <b> ]]>t<![CDATA[]]><![CDATA[  ]]></a>",
        "<a>\r\nx\r\ny\r\n</a>",
        "<Quenza><a>l\xc3\xa4nger</a><b:c d:e=\"\"/></Quenza>",
        "<a v='&#1;&#55296;&#57343;&#1114112;&#2097151;&#4194303;&#xFFFE;'>&#31;&#56320;x</a>",
        "<a v='&#1;&#1114881;&#1114943;'>&#1114880;&#65535;</a>",
        "<a>&#1;<!--<![CDATA[--><b c='&#2;'/><?p <![CDATA[?><b c='&#3;'/></a>",
        "<!DOCTYPE a [<!-- don't --><!ELEMENT a ANY>]><a v='&#1;'/>",
    };

    for (const auto* locale : { "C", "C.UTF-8" })
    {
        const ScopedLocale scoped (locale);

        for (const auto* document : documents)
        {
            const auto text = juce::String::fromUTF8 (document);
            const auto read = parseXmlText (text), asJuceReadsIt = juce::parseXML (text);

            // The tree is dereferenced in the next check, so a refused document has to end the
            // test here.
            ASSERT_NE (read, nullptr) << document;
            // Passing false makes the order of the attributes count as well.
            EXPECT_TRUE (read->isEquivalentTo (asJuceReadsIt.get(), false)) << document << "\n"
                                                                            << read->toString() << "\n"
                                                                            << asJuceReadsIt->toString();
        }
    }
}

TEST (XmlReader, ReadsWhatJuceWritesAsItWas)
{
    juce::XmlElement root ("Quenza");
    root.setAttribute ("path",
                       juce::String::fromUTF8 ("C:\\l\xc3\xa4nger & <k\xc3\xbcrzer> \"'\t\n\r\xf0\x9d\x84\x9e.wav"));
    root.setAttribute ("value", 0.1);
    auto* child = root.createNewChildElement ("gains");
    child->addTextElement ("AAAA\nBBBB & <CCCC>");
    root.createNewChildElement ("empty")->setAttribute ("x", "");

    // A name on Linux may hold controls and bytes that are not UTF-8, which XML allows in no form, but JUCE writes as
    // references.
    const auto controls = juce::String ("a\x01\x1f&#1;") + juce::String::charToString (0xffff) + "b"
                          + juce::String::fromUTF8 ("\xed\xa0\x80.wav\xf7\xbf\xbf\xbf\xff\xbf\xbf\xbf")
                          + juce::String::charToString (0x10ff01);
    // The same characters go into an attribute and into a text, as a reader meets the two in
    // different places. The string also holds the four characters &#1; as plain text, which must
    // come back as those four and not as a control.
    root.createNewChildElement ("controls")->setAttribute ("name", controls);
    root.getChildByName ("controls")->addTextElement (controls);

    // The usual layout adds line breaks and indentation, the other puts all on one line. Neither
    // may change the tree that is read.
    for (const auto& text : { root.toString(), root.toString (juce::XmlElement::TextFormat().singleLine()) })
    {
        const auto read = parseXmlText (text);
        ASSERT_NE (read, nullptr) << text;
        EXPECT_TRUE (read->isEquivalentTo (&root, false)) << text << "\n" << read->toString();
    }
}

TEST (XmlReader, ReadsAReferenceOfAnyLengthBesideAControlAsItIsWritten)
{
    // Leading zeros make the references long without changing their values: the second is the
    // character 0x10ff02 and the third is 65, the letter A. The second must come back as itself,
    // though the document also holds a control.
    const auto root = parseXmlText ("<r a='&#1;&#x000000010FF02;&#00000000000000000000065;'/>");
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("a"), "\x01" + juce::String::charToString (0x10ff02) + "A");

    // A literal of the document type may hold what looks like the start of a comment.
    const auto standIn = juce::String::charToString (0x10ff01);
    // If the quoted <!-- were taken for the start of a comment, that comment would run as far as
    // the --> in attribute c and swallow the four references in b. They must be seen as references
    // and come back as the characters they name.
    const auto typed =
        parseXmlText ("<!DOCTYPE r SYSTEM '<!--'><r b='" + repeated ("&#x10FF01;", 4) + "' c='-->' a='&#1;'/>");
    ASSERT_NE (typed, nullptr);
    EXPECT_EQ (typed->getStringAttribute ("b"), repeated (standIn, 4));
}

TEST (XmlReader, AddsNoDefaultsOfAttributesThatTheDocumentDeclares)
{
    const auto root = parseXmlText ("<!DOCTYPE a [<!ATTLIST a z CDATA 'dflt'>]><a/>");
    // Both outcomes are accepted: the document may be refused, or read without the declared
    // default. Only a root that has gained the attribute z fails.
    EXPECT_TRUE (root == nullptr || root->getNumAttributes() == 0);
}

/** The processor time of this thread alone, which other work on the machine does not lengthen. */
double getThreadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins whole seconds and nanoseconds: 2 s and 500000000 ns give 2.5.
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

TEST (XmlReader, TakesTimeInProportionToTheLengthOfReferences)
{
    // The short texts have about 131072 repeated characters and the long ones 8 times as many,
    // about a million.
    constexpr int shortLength = 1 << 17, factor = 8;

    const struct
    {
        const char* name;
        const char *start, *repeated, *end;
    } cases[] {
        { "controls in an attribute", "<r a=\"", "&#1;", "\"/>" },
        { "controls in a text", "<r>", "&#1;", "</r>" },
        { "references cut short", "<r>", "&#", "</r>" },
        { "digits without an end", "<r>&#1;&#", "1", "</r>" },
        { "sections that do not end", "<r a='&#1;'>", "&#<![CDATA[", "</r>" },
    };

    // Long enough for a clock that counts in coarse steps, as some systems' do.
    constexpr double leastSeconds = 0.1;

    for (const auto& testCase : cases)
    {
        const auto measure = [&] (int length)
        {
            // Dividing by the length of the repeated part keeps all cases about equally long: the
            // four characters of &#1; are repeated 32768 times, a single digit 131072 times.
            const auto times = length / (int) strlen (testCase.repeated);
            const auto text = testCase.start + repeated (testCase.repeated, times) + testCase.end;
            const auto start = getThreadSeconds();
            auto seconds = 0.0;
            int numReads = 0;

            // Reads the same text until enough time has passed and returns the average, so 40
            // reads in 0.1 s count as 0.0025 s each. The text is read at least once, so the
            // division below is never by zero. Whether it is accepted plays no part here.
            do
            {
                parseXmlText (text);
                ++numReads;
                seconds = getThreadSeconds() - start;
            } while (seconds < leastSeconds);

            return seconds / numReads;
        };

        // The limit is 3 * 8 = 24 times the short duration. That leaves room for uneven
        // measurements above the expected 8 and still lies well below the 64 of quadratic growth.
        const auto shortSeconds = measure (shortLength), longSeconds = measure (shortLength * factor);

        // In proportion, the longer takes 8 times as long; by the square, 64 times.
        EXPECT_LT (longSeconds, 3.0 * factor * shortSeconds) << testCase.name;
    }
}

} // namespace
} // namespace vrnx::test
