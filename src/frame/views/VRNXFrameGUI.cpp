#include "frame/views/VRNXFrameGUI.h"

#include "core/XmlDocuments.h"
#include "frame/Product.h"
#include "frame/views/FrameToolbar.h"
#include "frame/views/OpenGLSupport.h"
#include "parameters/views/ParameterAnalyzer.h"
#include "ui/Dialogs.h"
#include "ui/OpenQuestion.h"

#include <juce_opengl/juce_opengl.h>

namespace vrnx
{

namespace
{
/** In a narrow editor the status bar gets as many rows as make up this width. */
constexpr int helpLineWidth = 600;

void describeStep (juce::ApplicationCommandInfo& info, const juce::String& name, int key, bool isPossible)
{
    info.setInfo (name, name, "edit", 0);
    info.addDefaultKeypress (key, juce::ModifierKeys::ctrlModifier);
    info.setActive (isPossible);
}
} // namespace

VRNXFrameGUI::VRNXFrameGUI (VRNXFrame& owner)
    : OpenEditor (owner.getStateGate()),
      AudioProcessorEditor (owner),
      LayoutSlotProvider (owner, *this),
      frame (owner)
{
    commandIds = { Commands::save, Commands::saveAs, Commands::open,        Commands::blank,           Commands::undo,
                   Commands::redo, Commands::quit,   Commands::preferences, Commands::toggleFullscreen };

    juce::LookAndFeel::setDefaultLookAndFeel (VindleLook::getInstance().get());

    sizeLimits.setSizeLimits (VRNXFrame::minEditorWidth, VRNXFrame::minEditorHeight, VRNXFrame::maxEditorWidth,
                              VRNXFrame::maxEditorHeight);
    setConstrainer (&sizeLimits);

    // Only the mouse cursor gives the corner away, since the status bar lies under it.
    resizeCorner.setAlwaysOnTop (true);
    resizeCorner.setAlpha (0.0f);
    addChildComponent (resizeCorner);

    statusBar = frame.getProduct()->createStatusBar();

    if (statusBar != nullptr)
        addAndMakeVisible (*statusBar);

    frame.addChangeListener (this);
    refresh();
    addMouseListener (this, true);
}

VRNXFrameGUI::~VRNXFrameGUI()
{
    OpenQuestion::dismissAll();
    closeWhatIsOpen (*this);
    openGL.reset();
    frame.removeChangeListener (this);
    removeMouseListener (this);
    setConstrainer (nullptr);

    if (documentWindow != nullptr)
        documentWindow->removeKeyListener (frame.getKeyMappings());

    // The parts look for their suppliers as they go, so they go while the editor is whole.
    help.reset();
    content.reset();
    toolbar.reset();
    statusBar.reset();
}

void VRNXFrameGUI::closeWhatIsOpen (juce::Component& component)
{
    // An open value box is modal and holds the keyboard, and the settings panel outlives the editor. Left as they are,
    // they would have JUCE ask the window that the host has just destroyed about its state when an editor next opens.
    for (auto* child : component.getChildren())
        closeWhatIsOpen (*child);

    if (auto* label = dynamic_cast<juce::Label*> (&component))
        label->hideEditor (true);

    if (component.isCurrentlyModal (false))
        component.exitModalState (0);

    if (&component == this && hasKeyboardFocus (true))
        giveAwayKeyboardFocus();
}

void VRNXFrameGUI::refresh()
{
    // A host frames the editor and resizes it itself; only a window of our own has the corner.
    resizeCorner.setVisible (documentWindow != nullptr && ! frame.isFullscreen());
    createMissingParts();

    // A restore may have brought another size, which the editor takes, and the host's window with it.
    if (const juce::Rectangle<int> stored (frame.getEditorWidth(), frame.getEditorHeight());
        getParentComponent() != nullptr && ! frame.isFullscreen() && getLocalBounds() != stored)
        setSize (stored.getWidth(), stored.getHeight());
    else if (getParentComponent() != nullptr)
        resized();
    else if (content != nullptr && ! content->getBounds().isEmpty())
        fitToContent();
    else if (! frame.isFullscreen() || getBounds().isEmpty())
        setSize (frame.getEditorWidth(), frame.getEditorHeight());

    refreshOverlays();
}

void VRNXFrameGUI::createMissingParts()
{
    auto& product = *frame.getProduct();

    if (content == nullptr && (content = product.createEditorContent (*this)) != nullptr)
    {
        addSlot (*content, productSlot);
        addAndMakeVisible (*content);
    }

    if (toolbar == nullptr && (toolbar = product.createToolbar()) != nullptr)
        addAndMakeVisible (*toolbar);
}

//==============================================================================
int VRNXFrameGUI::getToolbarHeight (int width) const
{
    if (const auto* frameToolbar = dynamic_cast<const FrameToolbar*> (toolbar.get()))
        return frameToolbar->getPreferredHeight (width);

    return toolbar != nullptr ? toolbar->getHeight() : 0;
}

int VRNXFrameGUI::getStatusBarHeight (int width) const
{
    if (statusBar == nullptr)
        return 0;

    return std::max (1, width > 0 ? helpLineWidth / width : 1) * sizes::unit;
}

void VRNXFrameGUI::paint (juce::Graphics& g)
{
    g.fillAll (colours::darkGrey);
}

void VRNXFrameGUI::resized()
{
    const juce::ScopedValueSetter<bool> ownDoing (layingOut, true);
    auto area = getLocalBounds();

    if (toolbar != nullptr)
        toolbar->setBounds (area.removeFromTop (getToolbarHeight (getWidth())));

    if (statusBar != nullptr)
        statusBar->setBounds (area.removeFromBottom (getStatusBarHeight (getWidth())));

    if (help != nullptr)
        help->setBounds (statusBar->getLocalBounds());

    if (content != nullptr)
        content->setBounds (area);

    resizeCorner.setBounds (getLocalBounds().removeFromBottom (sizes::unit).removeFromRight (sizes::unit));

    if (! frame.isFullscreen() && isSizeChosenForIt())
        frame.setEditorSize (getWidth(), getHeight());
}

bool VRNXFrameGUI::isSizeChosenForIt() const
{
    // An editor in no window is sized by itself or by whoever holds it. A window that is not on the screen yet lays the
    // editor out at whatever size it had before the editor was in it, and a host may size a view that it has not
    // attached: neither is anyone's choice. Once the editor is shown, a size is the host's or the user's, within the
    // limits that both are held to; one beyond them comes from a window that is going, such as 0 by 0.
    const auto fits = [] (int size, int least, int most) { return least <= size && size <= most; };
    const auto isWithinLimits = fits (getWidth(), sizeLimits.getMinimumWidth(), sizeLimits.getMaximumWidth())
                                && fits (getHeight(), sizeLimits.getMinimumHeight(), sizeLimits.getMaximumHeight());
    return isWithinLimits && (getParentComponent() == nullptr || isShowing());
}

void VRNXFrameGUI::childBoundsChanged (juce::Component* child)
{
    if (child == content.get() && ! layingOut)
        fitToContent();
}

void VRNXFrameGUI::fitToContent()
{
    // The content may have a border that the user drags, which knows nothing of our limits.
    const auto width = juce::jlimit (VRNXFrame::minEditorWidth, VRNXFrame::maxEditorWidth, content->getWidth());
    const auto height = getToolbarHeight (width) + content->getHeight() + getStatusBarHeight (width);
    setSize (width, juce::jlimit (VRNXFrame::minEditorHeight, VRNXFrame::maxEditorHeight, height));

    // Even if our size has stayed, the content has to go back to its place.
    resized();
}

void VRNXFrameGUI::parentHierarchyChanged()
{
    adoptDocumentWindow();
    attachOpenGL();
}

void VRNXFrameGUI::adoptDocumentWindow()
{
    if (documentWindow != nullptr)
        return;

    documentWindow = dynamic_cast<juce::DocumentWindow*> (getParentComponent());

    if (documentWindow == nullptr)
        return;

    documentWindow->addKeyListener (frame.getKeyMappings());
    refresh();

    if (isShowing())
        grabKeyboardFocus();
}

void VRNXFrameGUI::attachOpenGL()
{
    // Hosts create editors that they never show, and those need not wake the graphics driver.
    if (openGL == nullptr && getPeer() != nullptr && canDrawWithOpenGL())
    {
        openGL = std::make_unique<juce::OpenGLContext>();
        openGL->attachTo (*this);
    }
}

//==============================================================================
int VRNXFrameGUI::getHelpDelayMs()
{
    return (int) (frame.getProduct()->getHelpDelay().getValue() * 1000.0);
}

void VRNXFrameGUI::mouseEnter (const juce::MouseEvent& event)
{
    auto* hovered = event.originalComponent;

    if (hovered == this || statusBar == nullptr || statusBar->isParentOf (hovered))
        return;

    // A source of help asks for its own to be shown.
    if (auto* client = dynamic_cast<juce::TooltipClient*> (hovered))
        if (dynamic_cast<HelpCompSource*> (hovered) == nullptr)
            scheduleComponentHelp (client->getTooltip().isNotEmpty() ? hovered : nullptr);
}

void VRNXFrameGUI::showComponentHelp (juce::Component* component)
{
    auto label = std::make_unique<juce::Label>();

    if (auto* client = dynamic_cast<juce::TooltipClient*> (component))
        label->setText (client->getTooltip(), juce::dontSendNotification);

    showHelp (std::move (label));
}

void VRNXFrameGUI::showSourceHelp (HelpCompSource* source)
{
    showHelp (source != nullptr ? source->createHelpComponent() : nullptr);
}

void VRNXFrameGUI::showHelp (std::unique_ptr<juce::Component> newHelp)
{
    if (statusBar == nullptr)
        return;

    help = std::move (newHelp);

    if (help != nullptr)
    {
        help->setBounds (statusBar->getLocalBounds());
        statusBar->addAndMakeVisible (*help);
    }
}

void VRNXFrameGUI::clearHelp()
{
    if (auto* analyzer = dynamic_cast<ParameterAnalyzer*> (help.get()))
        if (auto* slider = analyzer->getSlider())
            slider->showEditor();
}

//==============================================================================
void VRNXFrameGUI::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // A host's restore may be clearing the history meanwhile, on another thread.
    const juce::ScopedLock guard (getLock());
    const auto& history = frame.getHistory();

    if (id == Commands::undo)
        describeStep (info, "undo: " + history.getUndoDescription(), 'z', history.canUndo());
    else if (id == Commands::redo)
        describeStep (info, "redo: " + history.getRedoDescription(), 'y', history.canRedo());
    else
        fillCommandInfo (id, info);
}

bool VRNXFrameGUI::perform (const InvocationInfo& invocation)
{
    switch (invocation.commandID)
    {
        case Commands::undo:
        case Commands::redo:
        {
            const juce::ScopedLock guard (getLock());
            invocation.commandID == Commands::undo ? frame.getHistory().undo() : frame.getHistory().redo();
            return true;
        }

        case Commands::quit:
            // Inside a host, the message loop is not ours to end.
            if (frame.resetToDefaults() && juce::JUCEApplicationBase::isStandaloneApp())
                juce::JUCEApplicationBase::quit();

            return true;

        case Commands::blank: frame.resetToDefaults(); return true;
        case Commands::save: saveProductToFile(); return true;
        case Commands::toggleFullscreen: frame.setFullscreen (! frame.isFullscreen()); return true;

        case Commands::saveAs:
        case Commands::open:
        case Commands::preferences: return true;

        default: return forwardPerform (*this, invocation);
    }
}

void VRNXFrameGUI::saveProductToFile()
{
    auto& product = *frame.getProduct();
    juce::XmlElement document (toXmlName (product.getTypeName()));
    product.writeToParent (document, XmlFlags::hostState);

    if (const auto file = Dialogs::chooseFileToSave ("save", {}, "*.xml"); file != juce::File())
        writeXmlFile (document, file);
}

} // namespace vrnx
