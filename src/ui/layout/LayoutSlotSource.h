#pragma once

#include "core/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

class LayoutSlotProvider;
class OverLayComponent;

/** An object that offers a panel, titled with its name, for a layout slot of an editor.

    It owns the overlay that holds the panel. Message thread only.
*/
class LayoutSlotSource : public virtual NamedObject
{
public:
    LayoutSlotSource();
    ~LayoutSlotSource() override;

    /** Null if there is nothing to show. */
    virtual std::unique_ptr<juce::Component> createLayoutComponent() = 0;

    /** The first name is the slot that the panel goes to. */
    virtual juce::StringArray getLayoutSlotNames() const = 0;

    /** Shows the panel in the editor around that component, or hides it if it is showing. */
    void attachToProvider (juce::Component* where);

    /** These do nothing until attachToProvider has made the panel. */
    void showInOverlay();
    void hideFromOverlay();

    /** The provider that the source was attached to, or else the one that shows its overlay now, or null. */
    LayoutSlotProvider* getProvider() const;

private:
    juce::WeakReference<LayoutSlotProvider> provider;
    std::unique_ptr<OverLayComponent> overlay;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LayoutSlotSource)
};

} // namespace vrnx
