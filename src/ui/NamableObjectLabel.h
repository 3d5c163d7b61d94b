#pragma once

#include "core/NamableObject.h"

namespace vrnx
{

/** Shows an object's name, and renames the object on a double click unless its name is locked.

    Does nothing once the object is gone.
*/
class NamableObjectLabel : public juce::Label,
                           private juce::ChangeListener
{
public:
    /** With a source, which must outlive it, the label follows that one's change messages instead of the object's. */
    explicit NamableObjectLabel (NamableObject*, juce::ChangeBroadcaster* source = nullptr);
    ~NamableObjectLabel() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followObject(); }
    juce::ChangeBroadcaster* getBroadcaster() const;
    void followObject();

    juce::WeakReference<NamableObject> object;
    juce::ChangeBroadcaster* otherSource;
};

} // namespace vrnx
