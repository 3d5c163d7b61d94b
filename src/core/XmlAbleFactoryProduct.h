#pragma once

#include "core/NamableObject.h"
#include "core/XmlAble.h"
#include "core/XmlAbleFactory.h"

namespace vrnx
{

/** A storable object that remembers the factory that made it, and goes by that factory's type name. */
class XmlAbleFactoryProduct : public virtual XmlAble,
                              public virtual NamableObject
{
public:
    juce::String getTypeName() const override
    {
        return factory != nullptr ? factory->getTypeName() : XmlAble::getTypeName();
    }

    void setFactory (XmlAbleFactory* newFactory) { factory = newFactory; }
    XmlAbleFactory* getFactory() const { return factory; }

private:
    juce::WeakReference<XmlAbleFactory> factory;
};

} // namespace vrnx
