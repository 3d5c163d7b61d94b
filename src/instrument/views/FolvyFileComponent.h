#pragma once

#include "instrument/resources/FolvyFile.h"

namespace vrnx
{

/** The row of a missing file, in which the user can type or browse for it. It is tinted until the file is found. */
class FolvyFileComponent : public juce::FilenameComponent,
                           private juce::ChangeListener
{
public:
    explicit FolvyFileComponent (std::shared_ptr<FolvyFile>);
    ~FolvyFileComponent() override;

    void paint (juce::Graphics&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    const std::shared_ptr<FolvyFile> entry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FolvyFileComponent)
};

} // namespace vrnx
