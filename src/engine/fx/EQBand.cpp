/*
 * Filters stereo frames with a biquad whose design comes from the coefficient base class. The
 * filter's history lives in the state frames that the caller passes in, so successive blocks must
 * bring the same state back. Frequency, gain, width and type are listed parameters; the target
 * channel is stored beside them and has no part in the filtering.
 */
#include "engine/fx/EQBand.h"

#include "frame/Translate.h"
#include "ui/Dialogs.h"

namespace vrnx
{

namespace
{
constexpr int bandStateFrames = 5;
constexpr int channelTextId = 3;
constexpr int firstChannelMenuId = 1;
constexpr float channelAlpha = 0.75f;
} // namespace

TargetChannelParameter::TargetChannelParameter() : SimpleParameter ("chan", all, side, all)
{
    for (int channel = 0; channel < numChannels; ++channel)
        addOption (
            std::make_unique<ParameterOption> (getOptionName (channel), channel, "c_" + getOptionName (channel)));
}

juce::String TargetChannelParameter::getOptionName (int channel)
{
    // The order must match the Channel enum, since the number is the index: 3 gives "mid". An
    // index outside the array gives an empty string.
    return juce::StringArray ("all", "left", "right", "mid", "side")[channel];
}

EQBand::EQBand() : MultiFXChainElement (bandStateFrames), BiquadPeakEQCoeffs (BandType::peak)
{
    chanParameter.setRecalculator (this);
    chanParameter.setUnit (Translate::translateById (textSection, channelTextId));
    // Entered here and not in the parameter list, so the target channel is stored with the element
    // but is not among getParameters().
    extraXmlObjects.add (&chanParameter);

    parameters.addParameter (&frequencyParameter);
    parameters.addParameter (&gainParameter);
    parameters.addParameter (&widthParameter);
    parameters.addParameter (&typeParameter);
}

void EQBand::setTargetChannel (int targetChannel)
{
    if (targetChannel != chanParameter.getTargetChannel())
        chanParameter.setValue (targetChannel);
}

void EQBand::setFrequencyRange (double minimum, double maximum)
{
    minFrequency = minimum;
    maxFrequency = maximum;
}

void EQBand::chooseTypeFromMenu()
{
    // The band may be deleted while the menu is open, so the reference is tested after the menu
    // returns and before setType touches any member.
    const juce::WeakReference<EQBand> self (this);

    if (const auto choice = showTypeMenu(); choice >= 0 && self != nullptr)
        setType ((BandType) choice);
}

int EQBand::chooseChannelFromMenu (int currentChannel)
{
    juce::PopupMenu menu;

    // Item ids are shifted by one because a JUCE menu keeps 0 for "nothing chosen", while channel
    // "all" is 0. "right" is 2, gets id 3, and comes back as 3 - 1 = 2.
    for (int channel = 0; channel < TargetChannelParameter::numChannels; ++channel)
        menu.addItem (firstChannelMenuId + channel, TargetChannelParameter::getOptionName (channel), true,
                      channel == currentChannel);

    const auto result = Dialogs::showMenu (menu);
    return result != Dialogs::menuDismissed ? result - firstChannelMenuId : currentChannel;
}

juce::Colour EQBand::getChannelColour (int channel)
{
    using namespace juce::Colours;

    const juce::Colour byChannel[] = { black, green, red, darkblue, orange };
    const auto isKnown = juce::isPositiveAndBelow (channel, TargetChannelParameter::numChannels);
    return (isKnown ? byChannel[channel] : white).withAlpha (channelAlpha);
}

void EQBand::processStereo (StereoFrameBuffer& frames, StereoFrameBuffer& state)
{
    const auto coefficients = getDesign().coefficients;
    // The two previous inputs and outputs are worked on in a local copy. They must be written back
    // after the loop, or each block would start with the wrong history and click.
    BiquadHistory memory { state[0].toLanes(), state[1].toLanes(), state[2].toLanes(), state[3].toLanes() };

    for (auto& frame : frames)
        frame = memory.process (frame, coefficients);

    state[0] = StereoFrame::fromLanes (memory.x1);
    state[1] = StereoFrame::fromLanes (memory.x2);
    state[2] = StereoFrame::fromLanes (memory.y1);
    state[3] = StereoFrame::fromLanes (memory.y2);
}

} // namespace vrnx
