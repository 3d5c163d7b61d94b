#pragma once

#include "core/XmlAble.h"
#include "items/MuteSoloSet.h"

namespace vrnx
{

/** Something that can be muted and soloed, and whose MuteSoloSet decides whether it is audible.

    Unless a call is synchronous, the set decides later. Message thread only, but any thread can read the flags.
*/
class MuteSoloItem : public virtual XmlAble
{
public:
    explicit MuteSoloItem (MuteSoloSet* setToJoin = nullptr);
    ~MuteSoloItem() override;

    void setMuteSoloSet (MuteSoloSet*, bool synchronous);

    void setMuted (bool shouldBeMuted, bool synchronous);
    void setSoloed (bool shouldBeSoloed, bool synchronous);

    /** Has the set evaluated again, and sends a change message. */
    void updateMuteSolo (bool synchronous);

    bool isMuted() const { return muted; }
    bool isSoloed() const { return soloed; }

    /** As the set last decided; true for an item that has never been in one. */
    bool isAudible() const { return audible; }

    virtual bool canMuteSolo() const { return true; }

    /** Called after each evaluation of the set. */
    virtual void muteSoloChanged() {}

    juce::String getStaticTypeName() const override { return "MuteSoloItem"; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

private:
    friend class MuteSoloSet;

    std::atomic<bool> muted { false }, soloed { false }, audible { true };
    juce::WeakReference<MuteSoloSet> set;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MuteSoloItem)
};

} // namespace vrnx
