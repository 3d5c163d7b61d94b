#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Something with a length; for audio, in samples. */
class Length
{
public:
    virtual ~Length() = default;

    virtual double getLength() const = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (Length)
};

} // namespace vrnx
