#pragma once

#include <juce_core/juce_core.h>

namespace vrnx::test
{

/** A temporary folder that also holds the user's and the machine's data folders while it exists.

    Every test runs inside one, so a test only ever calls Scratch::file.
*/
class Scratch
{
public:
    Scratch();
    ~Scratch();

    /** A path inside the running test's folder. */
    static juce::File file (const juce::String& relativePath);

private:
    JUCE_DECLARE_NON_COPYABLE (Scratch)
};

} // namespace vrnx::test
