#include "frame/VRNXFrame.h"

#include "core/Supplier.h"
#include "core/XmlDocuments.h"
#include "frame/AudioFormatManagerEx.h"
#include "frame/Product.h"
#include "frame/views/VRNXFrameGUI.h"
#include "frame/XErrorFilter.h"
#include "ui/OpenQuestion.h"
#include "ui/Screens.h"

namespace vrnx
{

namespace
{
constexpr auto instanceIdAttribute = "instanceid";
constexpr auto widthAttribute = "guiw";
constexpr auto heightAttribute = "guih";
constexpr auto bypassedAttribute = "bypassed";
constexpr auto versionAttribute = "version";
constexpr auto keyMappingsTag = "KEYMAPPINGS";
} // namespace

VRNXFrame::VRNXFrame()
{
    OpenQuestion::instanceWasCreated();
    AudioFormatManagerEx::getInstance();
    setApplicationCommandManagerToWatch (this);
}

VRNXFrame::~VRNXFrame()
{
    borrowMessageThreadUntilDestroyed();
    pendingRestore.cancelPendingUpdate();
    OpenQuestion::instanceIsBeingDeleted();
    masterReference.clear();

    // A panel that was left open shows the product, and is drawn with the look.
    setModalComponent (nullptr);
    setProduct (nullptr);
}

VRNXFrame* VRNXFrame::findFor (const juce::Component* component)
{
    const auto* editor = findSupplier<VRNXFrameGUI> (component);
    return editor != nullptr ? &editor->getFrame() : nullptr;
}

void VRNXFrame::setProduct (Product* newProduct)
{
    if (newProduct == product.get())
        return;

    // The old product's parameters go with it.
    if (product != nullptr)
        pluginParameters.clearQuickWithoutDeleting();

    product.reset (newProduct);
}

void VRNXFrame::setBypassed (bool shouldBeBypassed)
{
    bypassed = shouldBeBypassed;
    sendChangeMessage();
}

void VRNXFrame::setEditorSize (int width, int height)
{
    editorWidth = juce::jlimit (minEditorWidth, maxEditorWidth, width);
    editorHeight = juce::jlimit (minEditorHeight, maxEditorHeight, height);
}

void VRNXFrame::setFullscreen (bool shouldBeFullscreen)
{
    fullscreen = shouldBeFullscreen;
    sendChangeMessage();
}

bool VRNXFrame::resetToDefaults()
{
    resetting = true;
    sendSynchronousChangeMessage();

    {
        const juce::ScopedLock guard (audioLock);

        if (product != nullptr)
            product->reset();

        history.clearHistory();
    }

    resetting = false;
    sendSynchronousChangeMessage();
    return true;
}

void VRNXFrame::notifyHostOfParameter (int index)
{
    if (pluginParameters.getParameter (index) != nullptr)
        sendParamChangeMessageToListeners (index, getParameter (index));
}

void VRNXFrame::notifyHostOfParameterObject (const Parameter* parameter)
{
    notifyHostOfParameter (pluginParameters.indexOf (parameter));
}

bool VRNXFrame::isParameterAutomatableEx (int index) const
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr && ! parameter->isDisplayOnly();
}

std::unique_ptr<juce::XmlElement> VRNXFrame::createStateXml()
{
    if (product == nullptr)
        return nullptr;

    const StateGate::Access access (stateGate);

    if (pendingRoot != nullptr)
        return std::make_unique<juce::XmlElement> (*pendingRoot);

    // Audio goes on during a save, so its lock is taken only as a last resort.
    std::optional<juce::ScopedLock> againstEdits;

    if (access.isEditorRunning())
        againstEdits.emplace (audioLock);

    auto root = std::make_unique<juce::XmlElement> (toXmlName (product->getTypeName()));
    root->addChildElement (createKeyMappingsXml().release());
    writeOwnAttributes (*root);
    writeContent (*root);
    return root;
}

void VRNXFrame::restoreFromXml (const juce::XmlElement& root)
{
    if (product == nullptr || ! hasTag (root, toXmlName (product->getTypeName())))
        return;

    const StateGate::Access access (stateGate);

    // The editor's thread is in the middle of something, which may well use the preset list, the history or the
    // sound that a restore replaces. It is restored there, when that is done.
    if (access.isEditorRunning())
    {
        pendingRoot = std::make_unique<juce::XmlElement> (root);
        pendingRestore.triggerAsyncUpdate();
        return;
    }

    pendingRoot.reset();
    restoreNow (root);
}

void VRNXFrame::applyPendingRestore()
{
    const StateGate::Access access (stateGate);

    if (const auto root = std::move (pendingRoot))
        restoreNow (*root);
}

void VRNXFrame::restoreNow (const juce::XmlElement& root)
{
    suspendProcessing (true);

    {
        const juce::ScopedLock guard (audioLock);
        readKeyMappings (root);
        readContent (root);
        history.clearHistory();
    }

    // After the content, whose layout may have an open editor store the size it has: the editor takes the stored one.
    readOwnAttributes (root);
    suspendProcessing (false);
    sendChangeMessage();
}

void VRNXFrame::writeOwnAttributes (juce::XmlElement& root) const
{
    root.setAttribute (instanceIdAttribute, getId().toString());
    root.setAttribute (widthAttribute, getEditorWidth());
    root.setAttribute (heightAttribute, getEditorHeight());
    root.setAttribute (bypassedAttribute, isBypassed() ? 1 : 0);
    root.setAttribute (versionAttribute, (double) product->getFrameworkVersion());
}

void VRNXFrame::readOwnAttributes (const juce::XmlElement& root)
{
    setEditorSize (root.getIntAttribute (widthAttribute, getEditorWidth()),
                   root.getIntAttribute (heightAttribute, getEditorHeight()));
    setBypassed (root.getBoolAttribute (bypassedAttribute, isBypassed()));
    setId (juce::Uuid (root.getStringAttribute (instanceIdAttribute, getId().toString())));
}

std::unique_ptr<juce::XmlElement> VRNXFrame::createKeyMappingsXml() const
{
    // To find the differences JUCE builds a second set, which signs on with the desktop: that is not safe on a host's
    // thread. Without commands there are no differences to find.
    auto mappings = getKeyMappings()->createXml (getNumCommands() > 0);
    mappings->setAttribute ("basedOnDefaults", 1);
    return mappings;
}

void VRNXFrame::readKeyMappings (const juce::XmlElement& root)
{
    // Without commands no stored key could be mapped, and JUCE asserts on each one.
    if (const auto* first = root.getFirstChildElement(); first != nullptr && getNumCommands() > 0)
        if (first->getTagName() == keyMappingsTag)
            getKeyMappings()->restoreFromXml (*first);
}

void VRNXFrame::writeContent (juce::XmlElement& root)
{
    if (auto* presets = product->getPresetList())
        presets->writeToParent (root, XmlFlags::hostState);

    pluginParameters.writeToXml (root, XmlFlags::hostState);
    product->writeXml (root, XmlFlags::hostState);
}

void VRNXFrame::readContent (const juce::XmlElement& root)
{
    // A preset list holds the whole content as a preset, which it hands to the product.
    if (auto* presets = product->getPresetList())
    {
        presets->readFromParent (root, XmlFlags::hostState, nullptr);
    }
    else
    {
        pluginParameters.readFromXml (root, XmlFlags::hostState, nullptr);
        product->readXml (root, XmlFlags::hostState, nullptr);
    }
}

const juce::String VRNXFrame::getName() const
{
    return product != nullptr ? product->getTypeName() : AudioProcessorLight::getName();
}

void VRNXFrame::prepareToPlay (double sampleRate, int blockSize)
{
    if (product != nullptr)
        product->prepareToPlay (sampleRate, blockSize);
}

void VRNXFrame::releaseResources()
{
    if (product != nullptr)
        product->releaseResources();
}

bool VRNXFrame::hasEditor() const
{
    // Hosts ask on any thread, and only the message thread may look at the screens.
    const BorrowedMessageThread messageThread;
    return ! messageThread.wasGained() || Screens::areAvailable();
}

juce::AudioProcessorEditor* VRNXFrame::createEditor()
{
    // Without a screen the editor could never be shown, and JUCE's own calls inside it would read one that is not there.
    if (product == nullptr || ! Screens::areAvailable())
        return nullptr;

    // Before the editor's first window: the host's parent for it may be gone at any time.
    XErrorFilter::install();
    return new VRNXFrameGUI (*this);
}

juce::PopupMenu VRNXFrame::getMenuForIndex (int, const juce::String& category)
{
    juce::PopupMenu menu;

    for (const auto command : getCommandsInCategory (category))
        menu.addCommandItem (this, command);

    return menu;
}

} // namespace vrnx
