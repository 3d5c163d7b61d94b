#pragma once

#include "frame/Product.h"

namespace vrnx
{

/** One slider for each of a product's parameters, the last at the top: the editor of a product that has none of its own. */
class ParameterSourceGUI : public juce::Component,
                           public juce::ChangeListener
{
public:
    explicit ParameterSourceGUI (Product&);

    /** Shows the parameters that the product has now. Any change message that it is signed up for does the same. */
    void rebuild();

    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuild(); }
    void resized() override;

private:
    juce::WeakReference<Product> product;
    juce::OwnedArray<juce::Component> rows;
};

} // namespace vrnx
