#pragma once

#include "core/SharedInstance.h"

#include <juce_events/juce_events.h>

namespace vrnx
{

class Product;

/** The text table: turns a section and a key into a text for the user.

    The table is a JSON object of sections, each an object of texts. A text may hold placeholders, written $name$.
    One table for the process, replaced by every product that is created. Any thread.
*/
class Translate : public SharedInstance<Translate>,
                  public juce::DeletedAtShutdown
{
public:
    using Replacements = juce::HashMap<juce::String, juce::String>;

    /** The table's file in a product's data folder. */
    static constexpr auto fileName = "texts.json";

    /** The section that an empty one stands for. */
    static constexpr auto defaultSection = "default";

    void setTable (juce::var newTable);

    /** A missing entry gives "!! section.key !!", so that it is noticed. */
    static juce::String
    translate (const juce::String& section, const juce::String& key, const Replacements& = Replacements());

    /** A missing entry gives an empty text. */
    static juce::String translateById (const juce::String& section, int id, const Replacements& = Replacements());

    /** Looks in the section of the product's type name, or in the default one without a product. */
    static juce::String
    translateByIdForProduct (int id, const Replacements& = Replacements(), const Product* = nullptr);

private:
    friend SharedInstance;
    Translate() = default;

    juce::var getTable() const;

    juce::CriticalSection lock;
    juce::var table;
};

} // namespace vrnx
