/*
 * Opens small windows that edit a named object, and keeps a list of them so that they can be found
 * again by object. The openFor functions create a window and place it in a layout host or on the
 * desktop. bringToFrontFor and closeFor look it up through findNewestFor. Windows are deleted here
 * rather than by the caller of openFor, and the destructor takes each one off the list, which is
 * what lets the loops end.
 */
#include "ui/QuickEditorWindow.h"

#include "core/Backwards.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/look/Style.h"

namespace vrnx
{

namespace
{
juce::Array<QuickEditorWindow*, juce::CriticalSection> openWindows;
}

QuickEditorWindow::QuickEditorWindow (NamableObject& edited,
                                      juce::Component& content,
                                      const juce::String& prefix,
                                      const juce::String& suffix)
    : ResizableWindow ({}, colours::baseGrey, false),
      object (&edited),
      titlePrefix (prefix),
      titleSuffix (suffix)
{
    // The window takes its size from the content below, so content without an area needs one
    // first.
    if (content.getBounds().isEmpty())
        content.setSize (defaultContentSize, defaultContentSize);

    setAlwaysOnTop (true);
    setResizable (true, false);
    setContentNonOwned (&content, true);
    updateTitle();

    content.addComponentListener (this);
    edited.addChangeListener (this);
    openWindows.add (this);
}

QuickEditorWindow::~QuickEditorWindow()
{
    openWindows.removeFirstMatchingValue (this);

    if (object != nullptr)
        object->removeChangeListener (this);

    if (auto* content = getContentComponent())
        content->removeComponentListener (this);

    // Only detaches the content. If ownedContent holds it, it is freed after this body, when the
    // window no longer listens to it.
    clearContentComponent();
}

QuickEditorWindow& QuickEditorWindow::openFor (NamableObject& object,
                                               juce::Component& content,
                                               juce::Component* where,
                                               const juce::String& prefix,
                                               const juce::String& suffix)
{
    auto& window = *new QuickEditorWindow (object, content, prefix, suffix);

    if (auto* provider = LayoutSlotProvider::findFor (where))
        provider->getHostComponent().addChildComponent (window);
    else
        window.addToDesktop();

    // Centring depends on the parent or the screen, so it follows the choice between them, and the
    // window is shown only once it is in place.
    window.centreWithSize (window.getWidth(), window.getHeight());
    window.setVisible (true);
    return window;
}

QuickEditorWindow& QuickEditorWindow::openFor (NamableObject& object,
                                               std::unique_ptr<juce::Component> content,
                                               juce::Component* where,
                                               const juce::String& prefix,
                                               const juce::String& suffix)
{
    auto& window = openFor (object, *content, where, prefix, suffix);
    window.ownedContent = std::move (content);
    return window;
}

bool QuickEditorWindow::bringToFrontFor (const NamableObject& object)
{
    while (auto* window = findNewestFor (object))
    {
        // A window with neither a desktop peer nor a parent has lost its host and cannot be seen.
        // It is deleted, and the next newest is tried.
        if (window->isOnDesktop() || window->getParentComponent() != nullptr)
        {
            window->setVisible (true);
            // Takes the keyboard focus only if the window is really on screen, not inside a hidden
            // parent.
            window->toFront (window->isShowing());
            return true;
        }

        delete window;
    }

    return false;
}

void QuickEditorWindow::closeFor (const NamableObject& object)
{
    while (auto* window = findNewestFor (object))
        delete window;
}

QuickEditorWindow* QuickEditorWindow::findNewestFor (const NamableObject& object)
{
    const juce::ScopedLock guard (openWindows.getLock());

    // New windows are added at the end, so going backwards meets the newest first.
    for (auto* window : backwards (openWindows))
        if (window->object.get() == &object)
            return window;

    return nullptr;
}

void QuickEditorWindow::componentBeingDeleted (juce::Component&)
{
    // The content is already being deleted, so the window must give up its ownership or it would
    // be deleted twice.
    juce::ignoreUnused (ownedContent.release());

    // Closes every window of the object, this one included, so no member may be touched
    // afterwards. Without the object the lookup cannot find this window, and it deletes itself.
    if (const auto* edited = object.get())
        closeFor (*edited);
    else
        delete this;
}

void QuickEditorWindow::updateTitle()
{
    // Once the object is gone the last title stays.
    if (object != nullptr)
        setName (titlePrefix + object->getName() + titleSuffix);
}

} // namespace vrnx
