#pragma once

#include "core/HistorySource.h"
#include "core/LockSource.h"

namespace vrnx
{

/** The one floating window that shows a component under an anchor, and fades when it is left alone.

    It lies outside the editor, so it passes the anchor's lock and history on to what it shows. When the anchor is
    deleted there are none to pass on, and it closes at once. Deleted at shutdown. Message thread only.
*/
class CompPopup : public juce::Component,
                  public LockSource,
                  public HistorySource,
                  public juce::Timer,
                  private juce::ChangeListener,
                  private juce::ComponentListener,
                  private juce::DeletedAtShutdown
{
public:
    /** How long the popup stays after the user has finished with it. */
    static constexpr int hideDelayMs = 1000;

    ~CompPopup() override;

    /** Null keeps the content, or the anchor, that there is. */
    void show (std::unique_ptr<juce::Component> content, juce::Component* anchor);

    juce::Component* getContent() const { return content.get(); }

    /** Fades the popup out after the delay, if it exists. */
    static void startHideTimer (int milliseconds);

    juce::CriticalSection& getLock() override;
    VRNXHistory* getHistory() override;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override { stopTimer(); }
    void mouseExit (const juce::MouseEvent&) override { startTimer (hideDelayMs); }

    JUCE_DECLARE_SINGLETON (CompPopup, false)

private:
    static constexpr float shownAlpha = 0.7f;
    static constexpr int animationMs = 500;

    CompPopup();
    explicit CompPopup (juce::ComponentAnimator&);

    void timerCallback() override { hide(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted (juce::Component&) override { close(); }

    void setContent (std::unique_ptr<juce::Component>);
    void setAnchor (juce::Component*);
    void setInteractive (bool);
    void moveUnderAnchor();
    void animateTo (juce::Rectangle<int>);
    void hide();
    void close();

    juce::ComponentAnimator& animator;
    std::unique_ptr<juce::Component> content;
    SafePointer<juce::Component> anchor;
    float targetAlpha = 0.0f;
};

} // namespace vrnx
