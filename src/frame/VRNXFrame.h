#pragma once

#include "core/IdObject.h"
#include "core/PropertySource.h"
#include "core/VRNXHistory.h"
#include "frame/AudioProcessorLight.h"
#include "frame/StateGate.h"
#include "ui/layout/LayoutStore.h"
#include "ui/look/VindleLook.h"

namespace vrnx
{

class Product;

/** A first base, destroyed after the others, which lets a class hold the message thread throughout its destruction. */
class DestroyedOnAnyThread
{
protected:
    /** Call it first thing in the destructor. Further calls do nothing. */
    void borrowMessageThreadUntilDestroyed()
    {
        if (! messageThread.has_value())
            messageThread.emplace (BorrowedMessageThread::waitAsLongAsItTakes);
    }

private:
    std::optional<BorrowedMessageThread> messageThread;
};

/** One plug-in instance as the host sees it: its product, its undo history, its state document and its editor.

    The host owns the frame, and the frame the product. A subclass supplies the audio processing. The state may be saved
    and restored on any thread, and it may be made on any thread, while the message thread waits for that one: what only
    the message thread may do is left to it. Deleting it holds the message thread.
*/
class VRNXFrame : protected DestroyedOnAnyThread,
                  public AudioProcessorLight,
                  public virtual IdObject,
                  public juce::ApplicationCommandManager,
                  public juce::MenuBarModel,
                  public PropertySource,
                  public LayoutStore
{
public:
    /** The channels that the host's input is mapped to. */
    static constexpr int numInputChannels = 2;

    static constexpr int minEditorWidth = 200, minEditorHeight = 100;
    static constexpr int maxEditorWidth = 7680, maxEditorHeight = 4320;

    VRNXFrame();
    ~VRNXFrame() override;

    /** The frame of the editor that the component is inside, or null. */
    static VRNXFrame* findFor (const juce::Component*);

    /** Takes ownership, and deletes the previous product. A product's constructor calls it. */
    void setProduct (Product*);
    Product* getProduct() const { return product.get(); }

    VRNXHistory& getHistory() { return history; }
    StateGate& getStateGate() { return stateGate; }

    /** The audio lock: held for each whole block, and for every edit. It is not the lock that JUCE's wrappers take. */
    juce::CriticalSection& getCallbackLock() { return audioLock; }

    bool isBypassed() const { return bypassed; }
    void setBypassed (bool);

    /** The size that the editor opens at, limited to what a screen could show. */
    int getEditorWidth() const { return editorWidth; }
    int getEditorHeight() const { return editorHeight; }
    void setEditorSize (int width, int height);

    bool isFullscreen() const { return fullscreen; }
    void setFullscreen (bool);

    virtual bool showsHistoryBar() const { return historyBarShown; }
    void setShowsHistoryBar (bool shouldShow) { historyBarShown = shouldShow; }

    /** Resets the product and clears the history, telling the listeners before and after. Message thread only. */
    bool resetToDefaults();
    bool isResetting() const { return resetting; }

    /** Tells the host the current value of one of the plug-in parameters. */
    void notifyHostOfParameter (int index);
    void notifyHostOfParameterObject (const Parameter*);
    bool isParameterAutomatableEx (int index) const override;

    std::unique_ptr<juce::XmlElement> createStateXml() override;

    /** The state of another product is refused, and changes nothing.

        While an editor keeps the message thread busy past the usual patience, the restore waits there for it, since
        everything that it replaces may be in use there. Meanwhile saving gives the state that is waiting.
    */
    void restoreFromXml (const juce::XmlElement&) override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;

    /** Only where there is a screen to show it on. */
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    const juce::String getProgramName (int) override { return getName(); }

    juce::StringArray getMenuBarNames() override { return getCommandCategories(); }
    juce::PopupMenu getMenuForIndex (int index, const juce::String& category) override;
    void menuItemSelected (int, int) override {}

    using AudioProcessorLight::addListener;
    using AudioProcessorLight::removeListener;

private:
    /** Applies on the message thread a restore that a host's thread had to leave there. */
    class PendingRestore : public juce::AsyncUpdater
    {
    public:
        explicit PendingRestore (VRNXFrame& frameToRestore) : frame (frameToRestore) {}

    private:
        void handleAsyncUpdate() override { frame.applyPendingRestore(); }

        VRNXFrame& frame;
    };

    void restoreNow (const juce::XmlElement& root);
    void applyPendingRestore();
    void writeOwnAttributes (juce::XmlElement& root) const;
    void readOwnAttributes (const juce::XmlElement& root);
    std::unique_ptr<juce::XmlElement> createKeyMappingsXml() const;
    void readKeyMappings (const juce::XmlElement& root);
    void writeContent (juce::XmlElement& root);
    void readContent (const juce::XmlElement& root);

    VindleLook::Ptr look = VindleLook::getInstance();
    StateGate stateGate;
    juce::CriticalSection audioLock;
    VRNXHistory history { &audioLock };
    std::unique_ptr<Product> product;

    /** Guarded by the state gate. The last one given wins. */
    std::unique_ptr<juce::XmlElement> pendingRoot;
    PendingRestore pendingRestore { *this };

    std::atomic<int> editorWidth { 900 }, editorHeight { 500 };
    std::atomic<bool> bypassed { false };
    bool fullscreen = false, historyBarShown = true, resetting = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VRNXFrame)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VRNXFrame)
};

} // namespace vrnx
