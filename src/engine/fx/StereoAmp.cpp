/*
 * Turns volume, pan, mid and side into gains for two channels, in two separate ways. As an effect,
 * processStereo reads all four parameters with their modulation, sample by sample. Apart from
 * that, getChannelGains combines only the stored volume and pan, for applyGain and for the two
 * factor chains, which recalculate keeps up to date.
 */
#include "engine/fx/StereoAmp.h"

namespace vrnx
{

namespace
{
/** The two gains always add up to 2, so a signal that is panned to one side doubles there. */
StereoFrame getPanGains (double position)
{
    // Position 0.5 gives 0.5 and 1.5. Beyond the ends the limits take over: 1.2 gives 0 and 2.
    const auto limit = [] (double gain) { return juce::jlimit (0.0f, 2.0f, (float) gain); };
    return StereoFrame::fromChannels (limit (1.0 - position), limit (1.0 + position));
}
} // namespace

bool StereoAmp::Factory::canCreateFrom (const juce::XmlElement* element) const
{
    return element != nullptr && element->compareAttribute (factoryAttribute, getTypeName());
}

std::unique_ptr<XmlAbleFactoryProduct> StereoAmp::Factory::create (const juce::XmlElement*)
{
    // The element's content is not read here, so the amp starts with its default values.
    auto amp = std::make_unique<StereoAmp>();
    amp->setFactory (this);
    return amp;
}

StereoAmp::StereoAmp() : MultiFXChainElement (0)
{
    for (auto* parameter : std::initializer_list<Parameter*> { &volume, &pan, &mid, &side })
    {
        parameters.addParameter (parameter);
        modulationTargets.add (parameter);
    }

    mid.setIconName ("c_mid");
    side.setIconName ("c_side");
    // Mid and side need no recalculator, since the channel gains do not depend on them.
    volume.setRecalculator (this);
    pan.setRecalculator (this);
}

void StereoAmp::setVolume (float decibels)
{
    volume.setValue (decibels);
    sendChangeMessage();
}

void StereoAmp::setPan (float position)
{
    pan.setValue (position);
    sendChangeMessage();
}

void StereoAmp::processStereo (StereoFrameBuffer& frames, StereoFrameBuffer&)
{
    const auto factor = getOverSamplingFactor();

    for (int i = 0; i < frames.size(); ++i)
    {
        auto& frame = frames[i];
        // The values are not oversampled: with a factor of 4, frames 0 to 3 share value 0.
        const auto sample = i / factor;
        const auto sum = (frame.channel1 + frame.channel0) * getValueAt (mid, sample);
        const auto difference = (frame.channel1 - frame.channel0) * getValueAt (side, sample);

        // Sum and difference count each channel twice, which the 0.5 makes up for. With mid 1,
        // side 0, pan 0 and a volume value of 1, the channels 0.2 and 0.6 give a sum of 0.8, and
        // both come out as 0.4.
        frame = StereoFrame::fromChannels (sum - difference, sum + difference) * getPanGains (getValueAt (pan, sample))
                * (0.5 * getValueAt (volume, sample));
    }
}

StereoFrame StereoAmp::getChannelGains() const
{
    return getPanGains (pan.getValue()) * volume.getGain();
}

void StereoAmp::applyGain (StereoFrameBuffer& frames) const
{
    const auto gains = getChannelGains();

    // At unity gain the frames are left untouched.
    if (gains.channel0 != 1.0 || gains.channel1 != 1.0)
        for (auto& frame : frames)
            frame = frame * gains;
}

void StereoAmp::linkFactorChains (StereoAmp& other)
{
    leftFactor.addParent (other.leftFactor);
    rightFactor.addParent (other.rightFactor);
}

void StereoAmp::unlinkFactorChains (StereoAmp& other)
{
    leftFactor.removeParent (other.leftFactor);
    rightFactor.removeParent (other.rightFactor);
}

void StereoAmp::setFactorChainsEnabled (bool shouldBeEnabled)
{
    leftFactor.setEnabled (shouldBeEnabled);
    rightFactor.setEnabled (shouldBeEnabled);
}

void StereoAmp::recalculate (Parameter*)
{
    // Both factors are set whichever parameter changed, since volume and pan each act on both
    // channels.
    const auto gains = getChannelGains();
    leftFactor.setFactor ((float) gains.channel0);
    rightFactor.setFactor ((float) gains.channel1);
}

} // namespace vrnx
