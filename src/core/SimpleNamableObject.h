#pragma once

#include "core/NamableObject.h"

namespace vrnx
{

/** A NamableObject that holds its name itself. */
class SimpleNamableObject : public virtual NamableObject
{
public:
    juce::String getName() const override { return name; }
    void setName (const juce::String& newName) override { setName (newName, false); }

    /** With force, announces the name even if it is the current one. */
    virtual void setName (const juce::String& newName, bool force);

    bool isNameLocked() const override { return nameLocked; }
    virtual void setNameLocked (bool shouldBeLocked);

protected:
    virtual void nameChanged() { sendChangeMessage(); }

private:
    juce::String name;
    bool nameLocked = false;
};

} // namespace vrnx
