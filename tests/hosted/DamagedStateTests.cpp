/*
 * Gives a hosted plugin states that are cut, foreign, random or full of absurd numbers, and checks
 * that it still plays and saves. Each test loads its own plugin with a sample, hands blocks to
 * setState, and judges the result by the peak of a short render, by the saved state, or by both.
 * Text goes in behind a sound header through wrap and comes back as plain text through unwrap. Two
 * of the tests walk the parsed state to find the attributes that hold numbers, and another damages
 * the text itself with seeded random edits.
 */
#include "host/EditorWindow.h"
#include "host/Gestures.h"
#include "host/StateDocument.h"
#include "hosted/HostedTest.h"

namespace vrnx::test
{
namespace
{

VRNX_TEST_BOTH_INTERFACES (DamagedStates);

// The two 32-bit integers that wrap writes ahead of the text.
constexpr size_t headerSize = 8;
// Kept as text, since that is how the state holds them. Some fit no type that may read them:
// 1e9999 is beyond a double, and -2147483649 is one below the smallest 32-bit integer.
constexpr const char* wildNumbers[] { "nan",    "inf",    "-inf",   "-1",          "1e308",
                                      "-1e308", "1e-320", "1e9999", "-2147483649", "99999999999999999999",
                                      "" };

/** A block whose header is sound, whatever the text is. */
juce::MemoryBlock wrap (const std::string& text)
{
    juce::MemoryOutputStream stream;
    stream.writeInt (0x21324356);
    // The length leaves out the terminator that the next line writes, so "ab" gives a length of 2
    // in a block of 8 + 3 bytes.
    stream.writeInt ((int) text.size());
    stream.write (text.c_str(), text.size() + 1);
    return stream.getMemoryBlock();
}

/** Elements of that tag, each inside the one before. */
std::string nest (const std::string& tag, int depth)
{
    // nest ("a", 2) gives "<a><a></a></a>".
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += "<" + tag + ">";

    for (int i = 0; i < depth; ++i)
        text += "</" + tag + ">";

    return text;
}

std::string unwrap (const juce::MemoryBlock& block)
{
    // The string ends at the first null byte, so the block must be longer than the header and hold
    // a terminator.
    return block.begin() + headerSize;
}

/** Changes a byte, or drops, repeats or moves a run of them. */
void mutate (std::string& text, juce::Random& random)
{
    // The text must not be empty, as nextInt needs a limit above zero.
    const auto pickPlace = [&] { return (size_t) random.nextInt ((int) text.size()); };
    const auto place = pickPlace();
    // The range leaves out its end, so a run has 1 to 29 characters, or fewer where the text ends
    // first.
    const auto run = text.substr (place, (size_t) random.nextInt ({ 1, 30 }));

    switch (random.nextInt (5))
    {
        case 0: text[place] = (char) random.nextInt (256); break;
        // Flipping a bit always changes the byte, while the case above can draw the value that is
        // already there.
        case 1: text[place] ^= (char) (1 << random.nextInt (8)); break;
        case 2: text.erase (place, run.size()); break;
        case 3: text.insert (place, run); break;
        // The erasing comes before the second pickPlace, which therefore picks within the
        // shortened text.
        default: text.erase (place, run.size()).insert (pickPlace(), run); break;
    }
}

/** Whether a tag or an attribute may begin with a digit or the like. JUCE reads such a name, but asserts. */
bool mayHaveIllegalName (const std::string& text)
{
    constexpr auto spaces = " \t\n\v\f\r";
    constexpr auto nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-:.";

    for (auto sign = text.find_first_of ("<="); sign != text.npos; sign = text.find_first_of ("<=", sign + 1))
    {
        // After "<" the name starts at the next character that is no space. Before "=" the search
        // goes back over spaces, then over the name. In "<a 1b =" the sign is at 6, the name ends
        // at 4 and the space before it is at 2, so start is 3, a digit. Quoted values are searched
        // too, so a harmless text may be reported.
        const auto start = text[sign] == '<'
                               ? text.find_first_not_of (spaces, sign + 1)
                               : text.find_last_not_of (nameCharacters, text.find_last_not_of (spaces, sign - 1)) + 1;

        // The size check also covers a "<" with nothing but spaces after it, for which start is
        // npos.
        if (start < text.size() && text.find_first_of ("0123456789-.", start) == start)
            return true;
    }

    return false;
}

using Attribute = std::pair<juce::XmlElement*, juce::String>;

// The pairs point into the tree, so its document must outlive them.
void collectAttributes (juce::XmlElement& element, std::vector<Attribute>& attributes)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        attributes.emplace_back (&element, element.getAttributeName (i));

    for (auto* child : element.getChildIterator())
        collectAttributes (*child, attributes);
}

bool holdsNumber (const Attribute& attribute)
{
    // An attribute of exactly this length is passed over, even if it is all digits.
    constexpr int identityLength = 32;
    const auto text = attribute.first->getStringAttribute (attribute.second);
    // The space lets a list such as "0.5 1" count as numbers. "1e5" does not count, because of its
    // letter.
    return text.isNotEmpty() && text.length() != identityLength && text.containsOnly ("-.0123456789 ");
}

juce::AudioBuffer<float> playBriefly (host::HostedPlugin& plugin)
{
    const auto blockSize = plugin.getInstance().getBlockSize();
    return plugin.render (host::createGesture ({ 1.0, 0.0 }, 4 * blockSize, blockSize), 4 * blockSize);
}

TEST_P (DamagedStates, OneThatIsCutShortRandomOrForeignChangesNothing)
{
    const auto plugin = loadWithSample (writeTones());
    const auto before = plugin->getState();

    // It differs from its first attribute to its last, so that taking any part of it shows.
    host::StateDocument other (withSample (*load(), writeTones ("other.wav"), 0.25));
    other.getRoot().setAttribute ("guiw", 640);
    // Copied before the preset grows and the root is renamed, as both edits change the same
    // document.
    const auto whole = other.toBlock();

    // JUCE walks an element's attributes for each that it adds, and keeps every name it meets.
    auto& preset = *other.getRoot().getChildByName ("presetlistbase")->getChildElement (0);

    for (int i = 0; i < 3000; ++i)
        preset.setAttribute ("a" + juce::String (i), i);

    const auto withManyAttributes = other.toBlock();
    other.getRoot().setTagName ("Another");

    std::vector<std::pair<juce::String, juce::MemoryBlock>> cases {
        { "of another product", other.toBlock() },
        { "without its header", { whole.begin() + headerSize, whole.getSize() - headerSize } },
        { "not XML", wrap ("{ \"Quenza\": 1 }") },
        { "ending inside a character", wrap ("<Quenza name=\"\xf0") },
        { "all zeros", juce::MemoryBlock (1000, true) },
        { "with an entity that holds itself", wrap (R"(<!DOCTYPE Quenza [<!ENTITY x "P&x;">]><Quenza guiw="&x;"/>)") },
        { "nested deeper than a stack holds", wrap ("<Quenza guiw=\"640\">" + nest ("a", 30000) + "</Quenza>") },
        { "nested with a comment in each tag", wrap ("<Quenza>" + nest ("a <!--/>-->", 30000) + "</Quenza>") },
        { "with an instruction before a text, at which JUCE's parser stopped for good",
          wrap ("<Quenza><?x?>y</Quenza>") },
        { "with an entity declared with a dotless i",
          wrap ("<!DOCTYPE Quenza [<!ENT\xc4\xb1TY x \"P&x;\">]><Quenza guiw=\"&x;\"/>") },
        { "with an unknown escape before one cut short", wrap ("<Quenza><a>&z &#x41") },
        { "with escapes cut short among elements", wrap ("<Quenza><a>&<a>&&#x;") },
        { "with a preset of more attributes than any of ours", withManyAttributes },
    };

    for (int seed = 1; seed <= 20; ++seed)
    {
        const auto noise = createNoise ((size_t) (seed * seed * 7), seed);
        cases.emplace_back ("noise " + juce::String (seed), noise);
        cases.emplace_back ("wrapped noise " + juce::String (seed), wrap ({ noise.begin(), noise.end() }));
    }

    // The last two bytes are the closing tag's ">" and the terminator.
    for (size_t size = 0; size < whole.getSize() - 2; size += size < 300 ? 1 : 7)
        cases.emplace_back ("cut to " + juce::String (size), juce::MemoryBlock (whole.getData(), size));

    // No state is put back between cases, so one that changed anything would spoil those after it.
    // The assertion therefore stops at the first.
    for (const auto& [name, state] : cases)
    {
        plugin->setState (state);
        ASSERT_EQ (unwrap (plugin->getState()), unwrap (before)) << name;
    }

    EXPECT_TRUE (playsTones (*plugin));
}

TEST_P (DamagedStates, NoWildNumberReachesTheSoundOrTheNextState)
{
    const auto plugin = loadWithSample (writeTones());
    const host::StateDocument state (plugin->getState());
    // Taken before the loop edits the tree that it is written from.
    const auto good = state.toBlock();

    std::vector<Attribute> attributes;
    collectAttributes (state.getRoot(), attributes);

    for (const auto& [element, name] : attributes)
    {
        if (! holdsNumber ({ element, name }))
            continue;

        const auto original = element->getStringAttribute (name);

        for (const auto* number : wildNumbers)
        {
            SCOPED_TRACE (element->getTagName() + " " + name + "=" + number);
            element->setAttribute (name, number);
            plugin->setState (state.toBlock());

            const juce::String saved (unwrap (plugin->getState()));
            // A comparison with NaN is false, so a peak of NaN fails here as a loud one does.
            EXPECT_LT (getPeak (playBriefly (*plugin)), 1.5f);
            EXPECT_FALSE (saved.containsWholeWord ("nan") || saved.containsWholeWord ("inf")) << saved;
        }

        // Put back so that each state has just one wild attribute.
        element->setAttribute (name, original);
    }

    plugin->setState (good);
    EXPECT_TRUE (playsTones (*plugin));
}

TEST_P (DamagedStates, TheEditorShowsOneInWhichEveryNumberIsWild)
{
    const auto plugin = loadWithSample (writeTones());
    const auto good = plugin->getState();
    const host::EditorWindow window (*plugin);

    for (const auto* number : wildNumbers)
    {
        // Parsed afresh for each number. Once overwritten with "nan", an attribute would no longer
        // pass holdsNumber and would miss the numbers that follow.
        const host::StateDocument state (good);
        std::vector<Attribute> attributes;
        collectAttributes (state.getRoot(), attributes);

        for (const auto& attribute : attributes)
            if (holdsNumber (attribute))
                attribute.first->setAttribute (attribute.second, number);

        plugin->setState (state.toBlock());
        letEditorRun();
        EXPECT_LT (getPeak (playBriefly (*plugin)), 1.5f) << number;
    }
}

TEST_P (DamagedStates, AfterAnyMutationTheInstrumentPlaysSavesAndCanBeRestored)
{
    const auto plugin = loadWithSample (writeTones());
    const auto good = host::StateDocument (plugin->getState()).toBlock();

    // Without the declaration, on whose encoding JUCE asserts.
    const auto document = unwrap (good).substr (unwrap (good).find ("<Quenza"));

    for (int seed = 1; seed <= 1000; ++seed)
    {
        juce::Random random (seed);
        // JUCE's generator is linear, so the first draws of neighbouring seeds lie close together.
        // For seeds 1 to 1000 they stay in the lowest tenth of the range, and the count below
        // would be 1 each time.
        random.nextInt();
        auto text = document;

        // One to three edits, each made to the result of the one before.
        for (auto count = random.nextInt ({ 1, 4 }); --count >= 0;)
            mutate (text, random);

        if (mayHaveIllegalName (text))
            continue;

        SCOPED_TRACE (text);
        // The plugin keeps what earlier seeds left in it, so a failure may not recur when its seed
        // is run alone.
        plugin->setState (wrap (text));
        ASSERT_LT (getPeak (playBriefly (*plugin)), 1.5f);
        ASSERT_NO_THROW (host::StateDocument (plugin->getState()));
    }

    plugin->setState (good);
    EXPECT_EQ (unwrap (plugin->getState()), unwrap (good));
    EXPECT_TRUE (playsTones (*plugin));
}

} // namespace
} // namespace vrnx::test
