/*
 * Checks what a product reads from disk: its text table, loaded when the product is made, and its
 * default settings, which are replaced only if the user agrees.
 */
#include "frame/Translate.h"
#include "support/ScriptedUser.h"
#include "support/TestProduct.h"

namespace vrnx::test
{
namespace
{

TEST (ProductBase, EachNewProductLoadsTheTextTableOfItsDataFolder)
{
    // No table is installed yet, so the marker for a missing text appears. The next instance is
    // made after the installation and finds it.
    EXPECT_EQ (TestInstance().product.getHelpDelay().getUnit(), "!! shared.helpDelay !!");

    installProductData ("Tester");
    TestInstance instance;
    EXPECT_TRUE (instance.product.getHelpDelay().getUnit().startsWith ("seconds"));

    Translate::getInstance()->setTable (juce::JSON::parse (R"({ "Tester": { "1": "its own" } })"));
    EXPECT_EQ (Translate::translateByIdForProduct (1, Translate::Replacements(), &instance.product), "its own");
}

TEST (ProductBase, TheDefaultFileIsReplacedOnlyWithConsent)
{
    // Loads into a new instance whose note is "none", so that a missing file can be told from a
    // stored note.
    const auto readDefault = []
    {
        TestInstance fresh;
        fresh.product.note = "none";
        fresh.product.loadDefault();
        return fresh.product.note;
    };

    auto instance = std::make_unique<TestInstance>();
    ScriptedUser user;
    const auto save = [&] (const juce::String& note)
    {
        instance->product.note = note;
        instance->product.saveAsDefault();
        return readDefault();
    };

    EXPECT_EQ (readDefault(), "none");
    EXPECT_EQ (save ("first"), "first");
    EXPECT_EQ (user.numQuestions, 0);
    EXPECT_TRUE (Product::getUserDataFolder().getChildFile ("Tester/default.xml").existsAsFile());
    EXPECT_EQ (save ("declined"), "first");

    user.menuChoice = "overwrite current settings?";
    EXPECT_EQ (save ("second"), "second");

    // The instance goes while its question is open, so the file must stay as it was despite the
    // consent.
    user.whileAsked = [&] { instance.reset(); };
    EXPECT_EQ (save ("too late"), "second");
}

} // namespace
} // namespace vrnx::test
