#pragma once

#include <juce_core/juce_core.h>

namespace vrnx::host
{

/** A state of Quenza, opened for reading and changing. A host has no other way of giving the instrument a sample. */
class StateDocument
{
public:
    /** Throws std::runtime_error if the block is not a state of Quenza. */
    explicit StateDocument (const juce::MemoryBlock&);

    juce::MemoryBlock toBlock() const;

    /** The marker's position goes from 0 at the start of the file to 1 at its end. */
    void setSample (const juce::File&, double markerPosition);

    /** As it is written, and without a digest, which would read the file. */
    void setSamplePath (const juce::String&);
    juce::String getSamplePath() const;

    juce::XmlElement& getRoot() const { return *root; }

    /** The instrument's element in the stored preset, which is the copy that a restore reads. */
    juce::XmlElement& getScratcher() const;

private:
    juce::XmlElement& getFileReference() const;

    std::unique_ptr<juce::XmlElement> root;
};

} // namespace vrnx::host
