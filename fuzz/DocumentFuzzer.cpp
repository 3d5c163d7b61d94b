// Reads a document as the product reads a host's state: wrapped as JUCE wraps one, and given to the frame.
#include "FuzzedProcess.h"
#include "product/Quenza.h"

namespace
{
constexpr juce::uint32 stateMagicNumber = 0x21324356;

vrnx::VRNXStudioFrame* frame = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vrnx::fuzz::useScratchDataFolders();
    juce::initialiseJuce_GUI();
    frame = vrnx::Quenza::createInstance().release();

    vrnx::fuzz::atExit (
        []
        {
            delete frame;
            vrnx::fuzz::deliverMessages();
            juce::shutdownJuce_GUI();
        });

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::MemoryOutputStream state;
    state.writeInt ((int) stateMagicNumber);
    state.writeInt ((int) size);
    state.write (data, size);
    state.writeByte (0);

    frame->setStateInformation (state.getData(), (int) state.getDataSize());
    vrnx::fuzz::deliverMessages();
    return 0;
}
