#pragma once

#include "items/views/AudioDragAndDropContainer.h"
#include "support/EditorStandIn.h"
#include "support/Mouse.h"

namespace vrnx::test
{

/** An editor on the desktop. Its mouse and file events take the whole way through JUCE, as the system's do. */
struct DragWindow : EditorStandIn,
                    AudioDragAndDropContainer
{
    DragWindow()
    {
        // In the corner, away from the real pointer.
        setBounds (0, 0, 300, 200);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
    }

    /** Moves the mouse to the middle of a component, and holds exactly these buttons there. */
    void pointAt (const juce::Component& where, int buttons)
    {
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, middleOf (where).toFloat(),
                                     juce::ModifierKeys (buttons), 0.0f, 0.0f, juce::Time::currentTimeMillis());
    }

    /** Leaves the button down. */
    void dragOnto (const juce::Component& from, const juce::Component& to)
    {
        pointAt (from, 0);
        pointAt (from, leftButton);
        pointAt (*this, leftButton);
        pointAt (to, leftButton);
    }

    /** The drop arrives with the next messages. */
    bool dropFilesOn (const juce::Component& where, const juce::StringArray& files)
    {
        return getPeer()->handleDragDrop ({ files, {}, middleOf (where) });
    }

    juce::Point<int> middleOf (const juce::Component& component) const
    {
        return getLocalPoint (&component, component.getLocalBounds().getCentre());
    }
};

} // namespace vrnx::test
