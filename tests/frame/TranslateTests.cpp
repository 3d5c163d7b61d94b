/*
 * Checks how texts are found by section and key or by number, and what stands in for a missing
 * one. The table belongs to the single Translate instance, so each test sets its own.
 */
#include "frame/Translate.h"

namespace vrnx::test
{
namespace
{

void useTable (const juce::String& json)
{
    Translate::getInstance()->setTable (juce::JSON::parse (json));
}

TEST (TextTable, PlaceholdersAreReplacedWhereAValueIsGiven)
{
    useTable (R"({ "shared": { "wait": "$n$ of $n$, $N$ $unit$" }, "default": { "14": "take $n$" } })");

    Translate::Replacements replacements;
    replacements.set ("n", "2");

    // Every "$n$" is filled in, while "$N$" differs in case and "$unit$" has no value, so both
    // stay.
    EXPECT_EQ (Translate::translate ("shared", "wait", replacements), "2 of 2, $N$ $unit$");
    // An empty section leads to the texts under "default".
    EXPECT_EQ (Translate::translateById ({}, 14, replacements), "take 2");
    EXPECT_EQ (Translate::translateByIdForProduct (14), "take $n$");
}

TEST (TextTable, AMissingEntryGivesAMarkerByKeyAndNothingByNumber)
{
    // No text, broken JSON, an array, a section that is no object and an empty entry all count as
    // missing.
    for (const auto* json : { "", "{ \"s\": ", "[1, 2]", R"({ "s": 3 })", R"({ "s": { "k": "" } })" })
    {
        SCOPED_TRACE (json);
        useTable (json);

        EXPECT_EQ (Translate::translate ("s", "k"), "!! s.k !!");
        EXPECT_EQ (Translate::translate ({}, "k"), "!! .k !!");
        EXPECT_EQ (Translate::translateById ("s", 14), "");
    }

    // An undefined table is a case of its own and gives the key between dollar signs.
    Translate::getInstance()->setTable (juce::var::undefined());
    EXPECT_EQ (Translate::translate ("s", "k"), "$k$");
}

} // namespace
} // namespace vrnx::test
