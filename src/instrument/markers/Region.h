#pragma once

#include "instrument/markers/RegionMarkers.h"

namespace vrnx
{

/** A span of a Part between two markers, in fractions of the part's length.

    An operation that moves both markers sends one class message, once both are in place. Message thread only.
*/
class Region : public ClassMessageBroadcaster,
               public ClassMessageListener,
               public juce::ChangeBroadcaster,
               public CopyableObject<Region>
{
public:
    /** The class messages. */
    enum Message
    {
        spanChanged = 0,
        dragEnded = 1
    };

    static constexpr auto defaultTag = "region";
    static constexpr auto startAttribute = "start";
    static constexpr auto lengthAttribute = "length";

    /** A new region spans everything. */
    Region();
    explicit Region (Part* ownerPart);

    /** Uses these markers, which must outlive the region, in place of its own. Null stands for its own. */
    Region (Marker* start, Marker* end);
    ~Region() override;

    void setOwner (Part*);

    /** The loop that lists the region, or null. It is the loop that sets it. */
    Loop* getLoop() const;
    void setLoop (Loop*);

    Marker& getStartMarker() const { return startMarker; }
    Marker& getEndMarker() const { return endMarker; }
    const juce::String& getName() const { return name; }

    float getStart() const { return (float) startMarker.getPosition(); }
    float getLength() const { return (float) (endMarker.getPosition() - startMarker.getPosition()); }

    /** 0 without an owner. */
    virtual int getLengthInSamples() const;

    /** Leaves the end where it is. */
    void setStart (float position, bool shouldClamp) { startMarker.setPosition (position, shouldClamp); }

    /** Moves the end, but no nearer to the start than the minimum length. */
    void setLength (float length, bool shouldClamp);
    void setStartAndLength (float start, float length, bool shouldClamp);

    /** Keeps the length, and stops at the limits. The start cannot pass the end, so a move forward goes one length at
        most: a drag takes the region along step by step.
    */
    void moveTo (float start);

    /** Counts only while there is an owner. */
    void setMinimumLength (int samples) { minimumLength = samples; }
    void setLowerLimit (int limit);
    void setUpperLimit (int limit);

    bool isVisible() const { return visible; }
    void setVisible (bool);

    /** How brightly the region's view flashes, from 0 to 1. */
    float getHighlight() const { return highlight; }
    void setHighlight (float);

    virtual juce::String getXmlTag() const { return defaultTag; }

    /** An empty tag stands for the region's own. */
    std::unique_ptr<juce::XmlElement> createXml (const juce::String& tag = {}) const;
    void readXml (const juce::XmlElement&);

    void copyFrom (const Region& other) override;
    void classMessageReceived (ClassMessageBroadcaster* sender, int message) override;

protected:
    /** Called after every move of either marker. */
    virtual void regionChanged() {}

    juce::String name;

private:
    void changeAsOne (const std::function<void()>& change);

    StartMarker ownStart { &ownEnd };
    EndMarker ownEnd { &ownStart };
    Marker& startMarker;
    Marker& endMarker;

    juce::WeakReference<Part> owner;
    juce::WeakReference<Loop> loop;
    double minimumLength = 0.0;
    float highlight = 0.0f;
    bool visible = true, isChangingAsOne = false, isMessageDue = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Region)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Region)
};

} // namespace vrnx
