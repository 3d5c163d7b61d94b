#pragma once

#include "core/ChangeTransporter.h"
#include "engine/dsp/OverSamplingRenderer.h"
#include "engine/fx/DryPath.h"
#include "items/AudioItem.h"
#include "modulation/ModulationConnectionSource.h"
#include "parameters/ParameterList.h"
#include "parameters/PercentageParameter.h"
#include "ui/layout/LayoutSlotSource.h"

namespace vrnx
{

class MultiFXChain;

template <typename Sample>
class MultiClientAudioSampleBuffer;

/** The base of every effect. It oversamples, modulates the parameters and mixes in the dry signal; a subclass lists
    its parameters and supplies processStereo.

    A MultiFXChain owns it, or it is a member of the object that uses it. The process functions are for the audio
    thread, allocate nothing once their buffers have grown, and leave the audio alone while the element is not
    prepared. Everything else is for the message thread.
*/
class MultiFXChainElement : public AudioItem,
                            public ModulationInfo,
                            public MultiOverSampler::Listener,
                            public virtual PropertySource,
                            public virtual LayoutSlotSource,
                            public ModulationConnectionSource
{
public:
    using PortBuffer = MultiClientAudioSampleBuffer<float>;

    struct TitledParameters
    {
        juce::String title;
        juce::Array<Parameter*> parameters;
    };

    /** The effect's memory consists of that many frames. */
    explicit MultiFXChainElement (int stateFramesNeeded);
    ~MultiFXChainElement() override;

    void prepareToPlay (double newSampleRate, int blockSize) override;
    void releaseResources() override {}

    /** Lets go of the effect's memory, which leaves the element unprepared. */
    void discardState();

    double getSampleRate() const { return sampleRate; }
    virtual int getLatencySamples() const { return activeSampler->getLatencySamples(); }

    /** Chooses between the realtime and the offline oversampling settings. */
    void setOffline (bool shouldBeOffline);
    bool isOffline() const { return offline; }

    /** These two take full effect at the next prepareToPlay. */
    virtual void setChannelCounts (int inputs, int outputs);
    void setNumStateFrames (int stateFramesNeeded) { numStateFrames = stateFramesNeeded; }

    int getNumStateFrames() const { return numStateFrames; }
    virtual int getNumInputChannels() const { return inputChannels; }
    virtual int getNumOutputChannels() const { return outputChannels; }

    /** Whether the inputs are taken two at a time. Otherwise each fills both lanes of a pair of its own. */
    virtual bool isStereoProcessing() const { return inputChannels % 2 == 0 && ! mono.isOn(); }
    virtual bool hasStereoOutputs() const { return outputChannels % 2 == 0; }

    /** The effect and the dry signal go to the first pair; the others are only resampled, to stay in time with it. */
    virtual void processAudioBuffer (juce::AudioSampleBuffer&);

    /** These run the effect on one pair, without the dry signal. */
    virtual void processFrames (StereoFrameBuffer&);
    virtual void processPortBuffer (PortBuffer& buffer) { processPortChannels (buffer, stateFrames); }
    virtual void processPortChannels (PortBuffer&, StereoFrameBuffer& state);

    /** The effect itself: changes oversampled frames in place. */
    virtual void processStereo (StereoFrameBuffer& /*frames*/, StereoFrameBuffer& /*state*/) {}
    virtual void clearState (StereoFrameBuffer& state) { state.clear(); }

    /** By how many oversampled frames the effect delays its signal, and so the dry one must be delayed. */
    virtual int getDryDelaySamples() const { return 0; }

    virtual juce::Array<Parameter*> getParameters() const { return parameters.getParameters(); }
    virtual std::vector<TitledParameters> getParameterGroups() const { return { { {}, getParameters() } }; }

    /** Those that a row has room for. */
    virtual juce::Array<Parameter*> getMainParameters() const;

    /** Sends a change message whenever a parameter does, once listenToParameters has been called. */
    juce::ChangeBroadcaster& getParameterChanges() { return parameterChanges; }
    void listenToParameters();

    /** The chain that holds the element, or null. */
    MultiFXChain* getHost() const { return host; }
    void setHost (MultiFXChain* newHost) { host = newHost; }

    /** The strip of sliders in the element's row, in place of the one that the row had. */
    virtual std::unique_ptr<juce::Component> createEditor (std::unique_ptr<juce::Component> previousEditor);
    using AudioItem::createEditor;

    std::unique_ptr<juce::Component> createComponent() override;
    std::unique_ptr<juce::Component> createLayoutComponent() override;
    juce::StringArray getLayoutSlotNames() const override { return { "waveView" }; }

    juce::String getIconName() const override;
    juce::String getSectionName() const override;
    Rows getPropertyComponents (void* context) override;

    void getModulationConnections (juce::Array<ModulationConnection*>& result) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendChangeMessage(); }
    void overSampledRateChanged (double) override {}

    void setOwnerList (List*) override;
    void aboutToBeTrashed (VRNXHistory*) override;
    bool isInterestedInObject (TromvekTreeItemDragAndDropComponent&) override;
    void objectDropped (int x, int y, TromvekTreeItemDragAndDropComponent&) override;

    /** Every element is stored under the same tag. This attribute names the factory that can make it again. */
    static constexpr auto factoryAttribute = "typename";

    static constexpr auto staticTypeName = "MultiFXChainElement";
    juce::String getStaticTypeName() const override { return staticTypeName; }
    void writeXml (juce::XmlElement&, int flags) override;
    void readXml (const juce::XmlElement&, int flags, juce::UndoManager*) override;

    PercentageParameter dry { "dry", 0.0, 0.0, 1.0 };
    OnOffParameter mono { "mono", false };
    MultiOverSampler realtimeSampler, offlineSampler;

protected:
    /** Gives every channel pair its renderer, and the samplers their rate. */
    virtual void prepareOverSampling();

    /** How many frames processStereo is given for each sample of the host. */
    int getOverSamplingFactor() const { return channelPairs.getFirst()->renderer.getFactor(); }
    double getProcessingRate() const { return sampleRate * activeSampler->getRenderedFactor(); }

    /** For processStereo: a listed parameter's modulated audio value at one of the host's samples in this block. */
    static double getValueAt (const Parameter&, int sample);

    void infoChanged() override;

    // A subclass enters members of its own here, as it is constructed. None of the three owns its entries.
    ParameterList parameters;
    juce::Array<ModulationTarget*> modulationTargets;
    juce::Array<XmlAble*> extraXmlObjects;

private:
    struct ChannelPair
    {
        explicit ChannelPair (MultiOverSampler& sampler) : renderer (sampler) {}

        MultiOverSampler::Renderer renderer;
        StereoFrameBuffer frames, upsampledFrames;
    };

    /** Keeps the settings of both samplers from changing, and so the renderers from being rebuilt. */
    struct SamplerLocks
    {
        explicit SamplerLocks (const MultiFXChainElement& element)
            : realtime (element.realtimeSampler.getLock()),
              offline (element.offlineSampler.getLock())
        {
        }

        const juce::ScopedLock realtime, offline;
    };

    void followChosenSampler();
    void resetParameterRecords();

    bool isPreparedFor (const StereoFrameBuffer& state) const;
    void calculateParameterValues (int numSamples);
    void runEffect (StereoFrameBuffer& frames, StereoFrameBuffer& state);
    void runEffectWithDry (StereoFrameBuffer& upsampledFrames);
    void readPair (int index, const juce::AudioSampleBuffer&);
    void writePair (int index, juce::AudioSampleBuffer&);

    ChangeTransporter parameterChanges;
    MultiFXChain* host = nullptr;

    double sampleRate = 0.0;
    int inputChannels = 2, outputChannels = 2, numStateFrames;
    bool offline = false;

    /** The sampler that the renderers follow: the chosen one, or its master. */
    MultiOverSampler* activeSampler = &realtimeSampler;
    juce::OwnedArray<ChannelPair> channelPairs;
    StereoFrameBuffer stateFrames;
    DryPath dryPath;

    /** For each listed parameter, what its audio value is added to or multiplied by. */
    GrowingBuffer<float> parameterRecords;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiFXChainElement)
};

} // namespace vrnx
