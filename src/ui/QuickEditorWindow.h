#pragma once

#include "core/NamableObject.h"

namespace vrnx
{

/** A free-standing window with the editor of one object, titled with that object's name.

    It lives until closeFor is called for its object, its content is deleted, or JUCE shuts down. Message thread only,
    but an object that has no window may call closeFor on any thread.
*/
class QuickEditorWindow : public juce::ResizableWindow,
                          private juce::ChangeListener,
                          private juce::ComponentListener,
                          private juce::DeletedAtShutdown
{
public:
    ~QuickEditorWindow() override;

    /** Opens the window inside the editor around `where`, or else on the desktop. The content stays the caller's. */
    static QuickEditorWindow& openFor (NamableObject&,
                                       juce::Component& content,
                                       juce::Component* where,
                                       const juce::String& prefix,
                                       const juce::String& suffix);

    /** The same, for content that goes with the window. */
    static QuickEditorWindow& openFor (NamableObject&,
                                       std::unique_ptr<juce::Component> content,
                                       juce::Component* where,
                                       const juce::String& prefix,
                                       const juce::String& suffix);

    /** False if the object has no window. One that a closed editor has left behind is deleted, and does not count. */
    static bool bringToFrontFor (const NamableObject&);

    static void closeFor (const NamableObject&);

private:
    static constexpr int defaultContentSize = 100;

    QuickEditorWindow (NamableObject&,
                       juce::Component& content,
                       const juce::String& prefix,
                       const juce::String& suffix);

    static QuickEditorWindow* findNewestFor (const NamableObject&);

    void changeListenerCallback (juce::ChangeBroadcaster*) override { updateTitle(); }
    void componentBeingDeleted (juce::Component&) override;
    void updateTitle();

    juce::WeakReference<NamableObject> object;
    const juce::String titlePrefix, titleSuffix;
    std::unique_ptr<juce::Component> ownedContent;
};

} // namespace vrnx
