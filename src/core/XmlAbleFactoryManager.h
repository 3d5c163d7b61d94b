#pragma once

#include "core/XmlAbleFactoryProduct.h"

namespace vrnx
{

/** A registry of factories in named groups. It does not own them; one that is deleted drops out.

    Message thread only.
*/
class XmlAbleFactoryManager : public juce::DeletedAtShutdown
{
public:
    void addFactory (XmlAbleFactory*, const juce::String& groupName);

    /** With an empty name, the factories keep the names of their groups. */
    void addAllFrom (const XmlAbleFactoryManager& other, const juce::String& groupName);

    int getNumGroups() const { return (int) groups.size(); }

    /** Asks the factories of the group that was added last, the newest first. Null if none can. */
    std::unique_ptr<XmlAbleFactoryProduct> createFromXml (const juce::XmlElement&) const;

    /** Lets the user choose a type, and makes a default object of it. Null if the menu is dismissed. */
    std::unique_ptr<XmlAbleFactoryProduct> showCreateMenu (int context) const;

private:
    using Factories = juce::Array<juce::WeakReference<XmlAbleFactory>>;

    struct Group
    {
        juce::String name;
        Factories factories;
    };

    Factories getFactoriesInMenuOrder() const;

    std::vector<Group> groups;
};

/** The registry of one family of products. Its subclass is the process-wide instance. */
template <typename ProductType>
class XmlAbleFactoryManagerT : public XmlAbleFactoryManager
{
public:
    /** Null, with the object deleted, if it is not of the family. */
    static std::unique_ptr<ProductType> narrow (std::unique_ptr<XmlAbleFactoryProduct> product)
    {
        if (dynamic_cast<ProductType*> (product.get()) == nullptr)
            return nullptr;

        return std::unique_ptr<ProductType> (dynamic_cast<ProductType*> (product.release()));
    }
};

} // namespace vrnx
