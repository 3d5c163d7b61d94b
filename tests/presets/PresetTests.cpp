/*
 * Checks which differences in their XML make two presets differ, and that giving a tree new ids
 * keeps the references between its elements intact.
 */
#include "presets/Preset.h"

namespace vrnx::test
{
namespace
{

TEST (PresetContent, OnlySettingsCountForEquivalence)
{
    // The root's name is ignored but a child's counts. Numbers are compared by value with a small
    // tolerance: 0.5000000001 equals 0.5, while 0.500000002 does not.
    const struct
    {
        const char *a, *b;
        bool equivalent;
    } cases[] {
        { "<a name='x' version='1' id='1' refid='2'/>", "<b name='y' version='2' id='3' refid='4'/>", true },
        { "<a><c portid_0_0='f' uid='e'/></a>", "<a><c portid_0_0='a'/></a>", true },
        { "<a v='1.0'/>", "<a v='1'/>", true },
        { "<a v='0.5000000001'/>", "<a v='0.5'/>", true },
        { "<a v='0.500000002'/>", "<a v='0.5'/>", false },
        { "<a v='5.294967296'/>", "<a v='1'/>", false },
        { "<a v='text'/>", "<a v='Text'/>", false },
        { "<a path=''/>", "<a path='/loop.wav'/>", false },
        { "<a v='1'/>", "<a v='1' w='1'/>", false },
        { "<a v='0'/>", "<a w='0'/>", false },
        { "<a><c name='x'/></a>", "<a><c name='y'/></a>", false },
        { "<a><c/></a>", "<a><c/><c/></a>", false },
        { "<a><c v='1'/><c v='2'/></a>", "<a><c v='2'/><c v='1'/></a>", false },
    };

    for (const auto& [first, second, equivalent] : cases)
    {
        const Preset a (*juce::parseXML (first)), b (*juce::parseXML (second));
        EXPECT_EQ (a.isEquivalentTo (b), equivalent) << first << second;
        // Compared both ways, so that an attribute or child missing on either side is noticed.
        EXPECT_EQ (b.isEquivalentTo (a), equivalent) << second << first;
    }
}

TEST (PresetContent, RenewedIdentitiesKeepTheirReferences)
{
    const auto tree = juce::parseXML ("<a id='1'><b id='2'/><c id='3'><d refid='2'/></c></a>");
    // The ids do not come in document order, and the refid of d is not collected as an id.
    EXPECT_EQ (Preset::collectIds (*tree).joinIntoString (" "), "1 3 2");

    Preset::renewIds (*tree);
    const auto renewed = tree->getChildByName ("b")->getStringAttribute ("id");

    EXPECT_EQ (renewed.length(), 32);
    EXPECT_EQ (tree->getChildByName ("c")->getFirstChildElement()->getStringAttribute ("refid"), renewed);
    EXPECT_EQ (Preset::collectIds (*tree).size(), 3);
}

} // namespace
} // namespace vrnx::test
