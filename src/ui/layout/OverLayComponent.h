#pragma once

#include "ui/look/IconButton.h"

namespace vrnx
{

class LayoutSlotProvider;
class LayoutSlotSource;

/** The panel of a LayoutSlotSource, under its title and a close button. The source owns it. */
class OverLayComponent : public juce::Component,
                         private juce::ChangeListener
{
public:
    OverLayComponent (LayoutSlotProvider&, std::unique_ptr<juce::Component> content, LayoutSlotSource&);
    ~OverLayComponent() override;

    LayoutSlotSource& getSlotSource() const { return source; }

    /** Null while no editor is open. */
    LayoutSlotProvider* getProvider() const;
    void setProvider (LayoutSlotProvider&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void updateTitle();

    juce::WeakReference<LayoutSlotProvider> provider;
    LayoutSlotSource& source;
    IconButton closeButton { "x" };
    juce::Label title;
    std::unique_ptr<juce::Component> content;
};

} // namespace vrnx
