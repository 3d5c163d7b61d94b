#include "instrument/ScratcherModule.h"

#include "instrument/views/ScratcherGUI.h"
#include "parameters/views/ParameterPropertyComp.h"

namespace vrnx
{

namespace
{
constexpr double highPassHz = 40.0;
constexpr double lowPassHz = 20000.0;

// A band that changes while playing is followed by this share of the way for each sample at the reference rate.
constexpr double glidePerSample = 0.001;
constexpr double referenceRate = 44100.0;

constexpr int scratchController = 1;
constexpr int fineController = scratchController + 32;
constexpr int numDataValues = 128;

void fixBand (EQBand& band, BandType type, double frequency)
{
    band.setType (type);
    band.setFrequencyRange (frequency, frequency);
    band.setFrequency (1.0);
}
} // namespace

ScratcherModule::ScratcherModule()
{
    setName ("Scratcher");
    fixBand (highPass, BandType::highPass, highPassHz);
    fixBand (lowPass, BandType::lowPass, lowPassHz);
}

void ScratcherModule::prepareToPlay (double sampleRate, int blockSize)
{
    // Some hosts prepare before they know their rate. The block size counts all the same, as it does for the ports.
    const auto isRateKnown = sampleRate > 0.0;

    if (isRateKnown)
        scratcher.setSampleRate (sampleRate);

    // A host may prepare on one thread while another still renders.
    const juce::ScopedLock rendering (getRenderLock());
    frames.setSize (blockSize);

    if (! isRateKnown)
        return;

    lowPass.prepareToPlay (sampleRate, blockSize);
    highPass.prepareToPlay (sampleRate, blockSize);

    // What the filters remember belongs to the stream that came before, at another rate maybe.
    for (auto* state : { &highPassState, &lowPassState })
    {
        state->setSmoothing (referenceRate / sampleRate * glidePerSample);
        state->restart();
    }
}

void ScratcherModule::process()
{
    auto& output = audioOutput.getBuffer();
    auto& left = output.getChannel (0);
    auto& right = output.getChannel (1);

    // The sample may come or go between the pieces of a block: what was played of it is filtered, and what follows
    // once it has gone is silence.
    const auto soundEnd = scratch (left.getData(), right.getData(), output.getNumSamples());
    filter (left.getData(), right.getData(), soundEnd, output.getNumSamples());

    left.addWriter();
    right.addWriter();
}

int ScratcherModule::scratch (float* left, float* right, int numSamples)
{
    int rendered = 0, soundEnd = 0;

    const auto renderUpTo = [&] (int end)
    {
        if (end > rendered && scratcher.render (rendered, end - rendered, left, right))
            soundEnd = end;

        rendered = std::max (rendered, end);
    };

    for (const auto event : midiInput.getEvents())
    {
        if (event.samplePosition >= numSamples)
            break;

        renderUpTo (event.samplePosition);
        handleEvent (event);
    }

    renderUpTo (numSamples);
    return soundEnd;
}

void ScratcherModule::handleEvent (const juce::MidiMessageMetadata& event)
{
    // Only a short message is made into an object: a long one would allocate.
    if (event.numBytes != 3)
        return;

    const auto message = event.getMessage();
    const auto isCoarse = message.isControllerOfType (scratchController);

    if (! isCoarse && ! message.isControllerOfType (fineController))
        return;

    const auto value = message.getControllerValue() % numDataValues;

    if (isCoarse)
        coarseValue = value;

    if (fourteenBit.isOn())
        scratcher.setTarget ((coarseValue * numDataValues + (isCoarse ? 0 : value))
                             / (numDataValues * numDataValues - 1.0));
    else if (isCoarse)
        scratcher.setTarget (coarseValue / (numDataValues - 1.0));
}

void ScratcherModule::filter (float* left, float* right, int numSamplesWithSound, int numSamples)
{
    if (numSamplesWithSound > 0)
    {
        frames.readChannels (left, right, numSamplesWithSound);
        BiquadFilterState::processInSeries (highPassState, lowPassState, frames);
        frames.writeChannels (left, right);
    }

    // Once the sample has gone, the filters would ring out what they held of it. They wait at rest for the next.
    if (numSamplesWithSound < numSamples)
    {
        highPassState.restart();
        lowPassState.restart();
    }
}

PropertySource::Rows ScratcherModule::getPropertyComponents (void*)
{
    Rows rows;
    rows.push_back (std::make_unique<ParameterPropertyComp> (fourteenBit));
    return rows;
}

std::unique_ptr<juce::Component> ScratcherModule::createEditor()
{
    return std::make_unique<ScratcherGUI> (scratcher);
}

void ScratcherModule::writeXml (juce::XmlElement& element, int flags)
{
    scratcher.writeToParent (element, flags);
    AudioNode::writeXml (element, flags);
}

void ScratcherModule::readXml (const juce::XmlElement& element, int flags, juce::UndoManager* undo)
{
    scratcher.readFromParent (element, flags, undo);
    AudioNode::readXml (element, flags, undo);
}

} // namespace vrnx
