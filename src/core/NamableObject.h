#pragma once

#include "core/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** An object that can be renamed, for instance by a label that it listens to. */
class NamableObject : public juce::Label::Listener,
                      public virtual NamedObject
{
public:
    virtual void setName (const juce::String& newName) = 0;

    /** Editors do not offer to change a locked name. */
    virtual bool isNameLocked() const { return false; }

    void labelTextChanged (juce::Label* label) override { setName (label->getText()); }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (NamableObject)
};

} // namespace vrnx
