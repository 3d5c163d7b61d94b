#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

class XmlAbleFactoryProduct;

/** Makes storable objects of one type, from a stored element or for a "create" menu. */
class XmlAbleFactory
{
public:
    virtual ~XmlAbleFactory() = default;

    virtual bool canCreateFrom (const juce::XmlElement*) const = 0;
    virtual juce::String getMenuText() const = 0;

    /** Whether the menu offers the type. What the context means is up to whoever shows the menu. */
    virtual bool isAvailableFor (int context) const = 0;

    /** A null element asks for a default object. */
    virtual std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) = 0;

    /** Also the name of the type's icon. */
    virtual juce::String getTypeName() const = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (XmlAbleFactory)
};

} // namespace vrnx
