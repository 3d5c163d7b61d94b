#pragma once

#include "core/HistorySource.h"
#include "core/LockSource.h"
#include "frame/VRNXFrame.h"
#include "items/views/AudioDragAndDropContainer.h"
#include "ui/HelpRenderer.h"
#include "ui/layout/LayoutSlotProvider.h"
#include "ui/VRNXCommandTarget.h"

namespace juce
{
class OpenGLContext;
}

namespace vrnx
{

/** The editor window: the product's toolbar, content and status bar, from top to bottom.

    Every component inside it gets the audio lock, the history, the layout slots, help and dragging from here. The host
    owns it, and deletes it before the frame. Message thread only.
*/
class VRNXFrameGUI : private StateGate::OpenEditor,
                     public juce::AudioProcessorEditor,
                     public AudioDragAndDropContainer,
                     public VRNXCommandTarget,
                     public LayoutSlotProvider,
                     public HistorySource,
                     public LockSource,
                     public HelpRenderer,
                     private juce::ChangeListener
{
public:
    /** The layout slot that lies over the content. */
    static constexpr auto productSlot = "product";

    /** The frame must have a product. */
    explicit VRNXFrameGUI (VRNXFrame&);
    ~VRNXFrameGUI() override;

    VRNXFrame& getFrame() const { return frame; }

    VRNXHistory* getHistory() override { return &frame.getHistory(); }
    juce::CriticalSection& getLock() override { return frame.getCallbackLock(); }

    int getHelpDelayMs() override;
    void showComponentHelp (juce::Component*) override;
    void showSourceHelp (HelpCompSource*) override;

    /** If the help that is shown is a parameter's, lets the user type its value. */
    void clearHelp() override;

    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;
    void parentHierarchyChanged() override;
    void mouseEnter (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
    void refresh();
    void closeWhatIsOpen (juce::Component&);
    void createMissingParts();
    void fitToContent();

    /** False for a size that a window not yet on the screen gives the editor: that is no one's choice, and not stored. */
    bool isSizeChosenForIt() const;
    int getToolbarHeight (int width) const;
    int getStatusBarHeight (int width) const;

    void showHelp (std::unique_ptr<juce::Component>);
    void saveProductToFile();
    void adoptDocumentWindow();
    void attachOpenGL();

    VRNXFrame& frame;
    std::unique_ptr<juce::Component> statusBar, toolbar, content, help;
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::ResizableCornerComponent resizeCorner { this, &sizeLimits };
    SafePointer<juce::DocumentWindow> documentWindow;
    std::unique_ptr<juce::OpenGLContext> openGL;
    bool layingOut = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VRNXFrameGUI)
};

} // namespace vrnx
