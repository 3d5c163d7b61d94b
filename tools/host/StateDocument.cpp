/*
 * Parses the instrument's state into an XML tree, changes the sample reference in place and packs
 * the tree up again. The setters touch single attributes, so the rest of the state passes through
 * unchanged.
 */
#include "host/StateDocument.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_cryptography/juce_cryptography.h>

#include <stdexcept>

namespace vrnx::host
{

namespace
{
// A missing element turns the pointer null, which the remaining steps carry along to the one check
// at the end. A root that could not be parsed fails the same way.
juce::XmlElement& descend (juce::XmlElement* element, std::initializer_list<const char*> tags)
{
    for (const auto* tag : tags)
        element = element != nullptr ? element->getChildByName (tag) : nullptr;

    if (element == nullptr)
        throw std::runtime_error ("The plug-in's state is not one of Quenza.");

    return *element;
}
} // namespace

StateDocument::StateDocument (const juce::MemoryBlock& block)
    : root (juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()))
{
    // The result is dropped: the call is made for its exception, so that a wrong block fails here
    // and not at a later access.
    getFileReference();
}

juce::MemoryBlock StateDocument::toBlock() const
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*root, block);
    return block;
}

void StateDocument::setSample (const juce::File& file, double markerPosition)
{
    getScratcher().setAttribute ("startpos", markerPosition);
    getFileReference().setAttribute ("path", file.getFullPathName());
    // Reads the whole file, so its contents must be final by now.
    getFileReference().setAttribute ("md5", juce::MD5 (file).toHexString());
}

void StateDocument::setSamplePath (const juce::String& path)
{
    getFileReference().setAttribute ("path", path);
    getFileReference().setAttribute ("md5", juce::String());
}

juce::String StateDocument::getSamplePath() const
{
    return getFileReference().getStringAttribute ("path");
}

juce::XmlElement& StateDocument::getScratcher() const
{
    return descend (root.get(), { "presetlistbase", "preset", "scratcherscratcher" });
}

juce::XmlElement& StateDocument::getFileReference() const
{
    return descend (&getScratcher(), { "audioloop", "audiodataclient" });
}

} // namespace vrnx::host
