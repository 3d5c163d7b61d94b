#pragma once

#include "instrument/markers/Region.h"

namespace vrnx
{

class LoopGUI;

/** Hears what the user does in the view of a Loop. Positions run from 0 at its left edge to 1 at its right. */
class LoopListener
{
public:
    virtual ~LoopListener() = default;

    virtual void loopRangeChosen (double start, double end) = 0;
    virtual void loopPositionChosen (double position) = 0;
    virtual void markerDragEnded (Marker&, const juce::MouseEvent&) {}

    /** Lets the loop's first listener paint over a region's view, which has these bounds in the loop's. */
    virtual void paintRegion (Region&, juce::Graphics&, juce::Rectangle<int> /*bounds*/) {}
};

/** A part that lists markers and regions, and passes the gestures made in its view on to its listeners.

    What is added to it stays its owner's. What it creates is its own for as long as it lists it. Message thread only.
*/
class Loop : public Part,
             public ClassMessageListener,
             public ClassMessageBroadcaster
{
public:
    /** The loop is as long as its parent, and has the length 0 without one. */
    explicit Loop (Part* parentPart = nullptr);
    ~Loop() override;

    double getLength() const override;

    const juce::Array<Marker*>& getMarkers() const { return markers; }

    /** Takes the marker out of the loop that listed it before. */
    void addMarker (Marker*);

    /** Appends a marker that is placed in this loop, without linking it to the loop and without a change message. */
    Marker* createMarker (double position);

    /** A marker that the loop created, and does not delete here, becomes the caller's. */
    void removeMarker (Marker*, bool deleteIt);

    const juce::Array<Region*>& getRegions() const { return regions; }

    /** Takes the region out of the loop that listed it before. */
    void addRegion (Region*);

    /** Adds a region that is placed in this loop, and kept within it. */
    Region* createRegion (double start, double length);

    /** A region that the loop created, and does not delete here, becomes the caller's. */
    void removeRegion (Region*, bool deleteIt);

    /** Lets everything in the loop reach its end again. */
    void resetLimits();

    void addListener (LoopListener* listener) { listeners.add (listener); }
    void removeListener (LoopListener* listener) { listeners.removeAllInstancesOf (listener); }
    const juce::Array<LoopListener*>& getListeners() const { return listeners; }

    /** These tell the listeners from the newest to the oldest. */
    void notifyRangeChosen (double start, double end);
    void notifyPositionChosen (double position);
    void notifyMarkerDragEnded (Marker&, const juce::MouseEvent&);

    /** The view that shows the loop, or null. It is the view that sets it. */
    LoopGUI* getView() const { return view; }
    void setView (LoopGUI* newView) { view = newView; }

    /** Where views may keep their state. It is not saved. */
    juce::XmlElement& getGuiState() { return guiState; }

    virtual juce::String getXmlTag() const { return "loop"; }

    /** An empty tag stands for the loop's own. */
    std::unique_ptr<juce::XmlElement> createXml (const juce::String& tag = {}) const;

    /** Adds to what the loop holds already. */
    virtual void readXml (const juce::XmlElement&);

    void classMessageReceived (ClassMessageBroadcaster*, int) override {}

protected:
    std::unique_ptr<juce::Component> makeView() override { return nullptr; }

private:
    juce::XmlElement guiState { "guistate" };
    LoopGUI* view = nullptr;
    juce::WeakReference<Part> parent;
    juce::Array<Marker*> markers;
    juce::OwnedArray<Marker> createdMarkers;
    juce::Array<Region*> regions;
    juce::OwnedArray<Region> createdRegions;
    juce::Array<LoopListener*> listeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Loop)
};

} // namespace vrnx
