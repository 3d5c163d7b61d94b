// What a MultiFXChainElement does on the audio thread.

#include "core/Backwards.h"
#include "engine/fx/MultiFXChainElement.h"
#include "engine/routing/MultiClientAudioSampleBuffer.h"
#include "modulation/ModulationConnection.h"

namespace vrnx
{

namespace
{
// Works sample by sample on the values that calculateParameterValues has already sized and filled
// for the block.
void applyConnection (ModulationConnection& connection, Parameter& parameter)
{
    auto& values = parameter.getValueBuffer();
    const auto* modulation = connection.getValueBuffer();

    // A source that is muted, or has no values or too few for the block, leaves the parameter as
    // it stands.
    if (modulation == nullptr || modulation->size() < values.size() || connection.getSource()->isMuted())
        return;

    const double depth = (float) connection.getDepthParameter().getValue();
    // The factor that remains where the modulation is 0. With a maxDepth of 1 and a depth of 0.25,
    // a modulation of 0 multiplies by 0.75, and one of 1 by 0.25 + 0.75 = 1.
    const auto unmodulatedShare = 1.0 - depth / parameter.maxDepth;

    for (int i = 0; i < values.size(); ++i)
    {
        const auto amount = depth * (*modulation)[i];
        values[i] = parameter.additiveModulation ? values[i] + amount : values[i] * (amount + unmodulatedShare);
    }
}

/** Makes the channel one that can be processed in place, and that counts as written afterwards. */
float* claim (MultiFXChainElement::PortBuffer::Channel& channel, int numSamples)
{
    // Earlier content is kept only if it covers the whole block. Otherwise the channel starts
    // silent, so the effect gets no leftovers as input.
    if (channel.isWritten() && channel.getSize() >= numSamples)
    {
        channel.makeExclusive();
    }
    else
    {
        channel.fillWithSilence (numSamples);
        channel.addWriter();
    }

    return channel.getData();
}

int countPairs (int numChannels, bool stereo)
{
    // Rounds up so that an odd last channel still gets a pair: 5 channels make 3 stereo pairs.
    return stereo ? (numChannels + 1) / 2 : numChannels;
}

/** The two channels of a pair. They are the same one in mono, or where the buffer lacks the second. */
struct PairChannels
{
    // The other two initialisers read first, so it has to stay declared before them. In stereo
    // with 3 channels, pair 1 gets channel 2 twice, and pair 2 would start at channel 4 and does
    // not exist.
    PairChannels (int pair, bool stereo, int numChannels)
        : first (stereo ? 2 * pair : pair),
          second (stereo && first + 1 < numChannels ? first + 1 : first),
          exist (first < numChannels)
    {
    }

    int first, second;
    bool exist;
};
} // namespace

bool MultiFXChainElement::isPreparedFor (const StereoFrameBuffer& state) const
{
    // calculateParameterValues reads one record per parameter by index, so the two counts have to
    // agree.
    return parameterRecords.size() == parameters.size() && state.size() >= numStateFrames;
}

void MultiFXChainElement::calculateParameterValues (int numSamples)
{
    for (int i = 0; i < parameters.size(); ++i)
    {
        auto& parameter = *parameters.getParameter (i);
        const auto identity = parameterRecords[i], value = parameter.getAudioValue();

        parameter.getValueBuffer().setSize (numSamples);
        // The block starts from the unmodulated value, combined with the parameter's record by sum
        // or product. The connections then change it in place.
        parameter.getValueBuffer().fill (parameter.additiveBase ? identity + value : identity * value);

        for (auto* connection : backwards (parameter.getAppliedConnections()))
            applyConnection (*connection, parameter);
    }
}

double MultiFXChainElement::getValueAt (const Parameter& parameter, int sample)
{
    const auto& values = parameter.getValueBuffer();
    // Beyond the calculated values, the parameter's current value without modulation stands in.
    return sample < values.size() ? values[sample] : parameter.getAudioValue();
}

void MultiFXChainElement::processFrames (StereoFrameBuffer& frames)
{
    const SamplerLocks locks (*this);

    // Checked under the locks, which are held until the effect has run.
    if (isPreparedFor (stateFrames))
        runEffect (frames, stateFrames);
}

void MultiFXChainElement::processPortChannels (PortBuffer& buffer, StereoFrameBuffer& state)
{
    const SamplerLocks locks (*this);
    const PairChannels channels (0, true, buffer.getNumChannels());

    if (! channels.exist || ! isPreparedFor (state))
        return;

    // With a mono buffer both calls get the same channel. The second finds it written by then, and
    // so keeps its content.
    auto* channel0 = claim (buffer.getChannel (channels.first), buffer.getNumSamples());
    auto* channel1 = claim (buffer.getChannel (channels.second), buffer.getNumSamples());
    auto& frames = channelPairs.getFirst()->frames;

    frames.readChannels (channel0, channel1, buffer.getNumSamples());
    runEffect (frames, state);
    frames.writeChannels (channel0, channel1);
}

void MultiFXChainElement::runEffect (StereoFrameBuffer& frames, StereoFrameBuffer& state)
{
    auto& pair = *channelPairs.getFirst();

    // There is one value per frame before upsampling. An effect therefore has to divide its index
    // by the oversampling factor before it calls getValueAt, as StereoAmp does.
    calculateParameterValues (frames.size());
    pair.renderer.upsample (frames, pair.upsampledFrames);
    processStereo (pair.upsampledFrames, state);
    pair.renderer.downsample (pair.upsampledFrames, frames);
}

void MultiFXChainElement::processAudioBuffer (juce::AudioSampleBuffer& buffer)
{
    const SamplerLocks locks (*this);

    // An input pair that no output comes from would be resampled for nothing.
    const auto numPairs = std::min (countPairs (getNumOutputChannels(), hasStereoOutputs()), channelPairs.size());

    if (numPairs <= 0 || ! isPreparedFor (stateFrames))
        return;

    calculateParameterValues (buffer.getNumSamples());

    // Every pair is read before any is written, because input and output share the buffer. With
    // mono processing and stereo outputs, writing pair 0 would overwrite channel 1, which pair 1
    // still has to read.
    for (int i = 0; i < numPairs; ++i)
        readPair (i, buffer);

    // Only the first pair is handed to the effect. The others are resampled and written as well.
    runEffectWithDry (channelPairs.getFirst()->upsampledFrames);

    for (int i = 0; i < numPairs; ++i)
        writePair (i, buffer);
}

void MultiFXChainElement::readPair (int index, const juce::AudioSampleBuffer& buffer)
{
    auto& pair = *channelPairs[index];
    const PairChannels channels (index, isStereoProcessing(),
                                 std::min (getNumInputChannels(), buffer.getNumChannels()));

    if (channels.exist)
    {
        pair.frames.readChannels (buffer.getReadPointer (channels.first), buffer.getReadPointer (channels.second),
                                  buffer.getNumSamples());
    }
    else
    {
        // The frames still hold an earlier block, which would otherwise be upsampled again.
        pair.frames.setSize (buffer.getNumSamples());
        pair.frames.clear();
    }

    pair.renderer.upsample (pair.frames, pair.upsampledFrames);
}

void MultiFXChainElement::runEffectWithDry (StereoFrameBuffer& upsampledFrames)
{
    // Read once, so that a change during the block cannot separate take from addTo.
    const auto dryGain = dry.getValue();

    // The effect overwrites the frames in place, so the dry signal has to be taken before it runs.
    if (dryGain != 0.0)
        dryPath.take (upsampledFrames, dryGain);

    processStereo (upsampledFrames, stateFrames);

    if (dryGain != 0.0)
        dryPath.addTo (upsampledFrames, getDryDelaySamples());
}

void MultiFXChainElement::writePair (int index, juce::AudioSampleBuffer& buffer)
{
    auto& pair = *channelPairs[index];
    const PairChannels channels (index, hasStereoOutputs(), buffer.getNumChannels());

    pair.renderer.downsample (pair.upsampledFrames, pair.frames);

    if (channels.exist)
        pair.frames.writeChannels (buffer.getWritePointer (channels.first), buffer.getWritePointer (channels.second));
}

} // namespace vrnx
