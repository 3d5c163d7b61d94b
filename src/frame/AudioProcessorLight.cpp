#include "frame/AudioProcessorLight.h"

#include "core/XmlDocuments.h"

namespace vrnx
{

namespace
{
juce::String describeChannel (int index)
{
    return juce::String (index / 2 + 1) + " " + (index % 2 == 0 ? "L" : "R");
}

// The form in which JUCE wraps a document for a host: this number, the length, the text and a zero byte.
constexpr juce::uint32 stateMagicNumber = 0x21324356;
constexpr int lengthOffset = 4, headerSize = 8;

/** JUCE takes a document that ends inside its first tag for a whole one, and reads past the end of a broken character. */
bool isWholeState (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return false;

    const auto* bytes = static_cast<const char*> (data);
    const auto length = juce::ByteOrder::littleEndianInt (bytes + lengthOffset);

    return juce::ByteOrder::littleEndianInt (bytes) == stateMagicNumber && length > 0
           && length <= (juce::uint32) (sizeInBytes - headerSize)
           && juce::CharPointer_UTF8::isValidString (bytes + headerSize, (int) length);
}

/** The document of a whole state, unwrapped here so that it passes the same checks as any other document. */
std::unique_ptr<juce::XmlElement> unwrapState (const void* data)
{
    const auto* bytes = static_cast<const char*> (data);
    const auto length = juce::ByteOrder::littleEndianInt (bytes + lengthOffset);
    return parseXmlText (juce::String::fromUTF8 (bytes + headerSize, (int) length));
}
} // namespace

AudioProcessorLight::AudioProcessorLight()
    : AudioPluginInstance (BusesProperties()
                               .withInput ("Input", juce::AudioChannelSet::stereo())
                               .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    pluginParameters.setName ("pluginParameters");
}

AudioProcessorLight::~AudioProcessorLight()
{
    pluginParameters.clearQuickWithoutDeleting();
}

const juce::String AudioProcessorLight::getInputChannelName (int index) const
{
    return "In " + describeChannel (index);
}

const juce::String AudioProcessorLight::getOutputChannelName (int index) const
{
    return "Out " + describeChannel (index);
}

float AudioProcessorLight::getParameter (int index)
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr ? (float) parameter->getNormalisedValue() : 0.0f;
}

void AudioProcessorLight::setParameter (int index, float value)
{
    if (auto* parameter = pluginParameters.getParameter (index))
        parameter->setNormalisedValue (value);
}

const juce::String AudioProcessorLight::getParameterText (int index)
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr ? parameter->getValueText() : juce::String();
}

juce::String AudioProcessorLight::getParameterName (int index, int maxLength)
{
    return getParameterName (index).substring (0, maxLength);
}

juce::String AudioProcessorLight::getParameterText (int index, int maxLength)
{
    return getParameterText (index).substring (0, maxLength);
}

void AudioProcessorLight::getStateInformation (juce::MemoryBlock& destination)
{
    if (const auto state = createStateXml())
        copyXmlToBinary (*state, destination);
}

void AudioProcessorLight::setStateInformation (const void* data, int sizeInBytes)
{
    if (! isWholeState (data, sizeInBytes))
        return;

    if (const auto state = unwrapState (data))
        restoreFromXml (*state);
}

} // namespace vrnx
