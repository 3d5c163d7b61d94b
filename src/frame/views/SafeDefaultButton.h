/*
 * A settings row whose button has the product save its state as the default, holding it weakly so
 * that a click after its deletion does nothing.
 */
#pragma once

#include "frame/Product.h"

namespace vrnx
{

class Product::SafeDefaultButton : public juce::ButtonPropertyComponent
{
public:
    explicit SafeDefaultButton (Product& productToSave)
        : ButtonPropertyComponent ("save current state as default", false),
          product (&productToSave)
    {
    }

    juce::String getButtonText() const override { return "save"; }

    void buttonClicked() override
    {
        if (product != nullptr)
            product->saveAsDefault();
    }

private:
    juce::WeakReference<Product> product;
};

} // namespace vrnx
