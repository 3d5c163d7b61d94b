#pragma once

#include "core/ClassMessageBroadcaster.h"
#include "instrument/markers/CopyableObject.h"
#include "instrument/markers/Part.h"
#include "parameters/SimpleParameter.h"

namespace vrnx
{

class Loop;

/** A named position inside a Part: 0 is the part's start and 1 its end.

    Any thread may set and read the position and the owner. The rest is for the message thread.
*/
class Marker : public ClassMessageBroadcaster,
               public CopyableObject<Marker>,
               public SimpleParameter
{
public:
    /** The class messages. The marker's view sends the second. */
    enum Message
    {
        positionChanged = 0,
        dragEnded = 1
    };

    explicit Marker (const juce::String& markerName = {});
    Marker (Part* ownerPart, const juce::String& markerName);
    ~Marker() override;

    double getPosition() const { return getValue(); }

    /** Snaps first, if the marker does, and clamps afterwards. False if the marker has not moved. */
    bool setPosition (double position, bool shouldClamp);

    /** In samples of the owner. Without an owner, the one gives the position itself and the other does nothing. */
    double getAbsolutePosition() const;
    void setAbsolutePosition (double positionInSamples, bool shouldClamp);

    Part* getOwner() const;
    void setOwner (Part*);

    /** The loop that shows the marker, or null. It is the loop that sets it. */
    Loop* getLoop() const;
    void setLoop (Loop*);

    bool isVisible() const { return visible; }
    void setVisible (bool);

    void copyFrom (const Marker& other) override { setPosition (other.getPosition(), true); }

    juce::String getStaticTypeName() const override { return "Marker"; }

    /** Unlike other parameters, a marker is not stored under its name. */
    juce::String getTagPrefix() const override { return {}; }

    /** Whether every new position moves to the owner's nearest snap point. */
    std::atomic<bool> snaps { false };

    /** Whether the marker's view records a drag in the undo history. */
    bool dragIsUndoable = true;

private:
    double snap (double position) const;

    juce::SpinLock ownerLock;
    juce::WeakReference<Part> owner;
    juce::WeakReference<Loop> loop;
    bool visible = true;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Marker)
};

} // namespace vrnx
