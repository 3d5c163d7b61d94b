#pragma once

#include "parameters/views/ParameterSlider.h"
#include "ui/look/IconButton.h"

namespace vrnx
{

/** The help that a slider offers: the parameter's icon, name and line of help, and a slider that shows its value. */
class ParameterAnalyzer : public juce::Component
{
public:
    explicit ParameterAnalyzer (Parameter*);

    /** Takes the texts and the icon as they are now. Null changes nothing. */
    void setParameter (Parameter*);

    /** Null until there has been a parameter. */
    ParameterSlider* getSlider() const { return slider.get(); }

    void resized() override;

private:
    static constexpr int columnWidth = 3 * sizes::wideUnit;

    IconButton icon { "star" };
    juce::Label nameLabel, unitLabel;
    std::unique_ptr<ParameterSlider> slider;
};

} // namespace vrnx
