#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Takes a file that has been found for it. */
class FileReciever
{
public:
    virtual ~FileReciever() = default;

    virtual bool isInterestedInFile (const juce::File&) { return true; }
    virtual void receiveFile (const juce::File&) {}
};

} // namespace vrnx
