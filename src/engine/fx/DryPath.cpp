/*
 * A scaled copy of the input is kept by take, then delayed and mixed into the output by addTo. The
 * delay works on that copy in place, so each addTo needs a fresh take before it.
 */
#include "engine/fx/DryPath.h"

namespace vrnx
{

void DryPath::take (const StereoFrameBuffer& input, double gain)
{
    dryFrames.setSize (input.size());

    for (int i = 0; i < input.size(); ++i)
        dryFrames[i] = input[i] * gain;
}

void DryPath::addTo (StereoFrameBuffer& output, int delay)
{
    delayBy (delay);

    for (int i = 0; i < std::min (output.size(), dryFrames.size()); ++i)
        output[i] += dryFrames[i];
}

void DryPath::delayBy (int delay)
{
    if (delay != dryDelay.size())
    {
        dryDelay.setSize (delay);
        // A new length restarts the line from silence, so no frames of the old delay are heard.
        dryDelay.clear();
        dryDelayPosition = 0;
    }

    if (dryDelay.isEmpty())
        return;

    for (auto& frame : dryFrames)
    {
        // With a delay of 3, the first three frames come out silent and the fourth slot visit
        // returns frame 0. The position carries over between blocks.
        std::swap (frame, dryDelay[dryDelayPosition]);
        dryDelayPosition = (dryDelayPosition + 1) % delay;
    }
}

} // namespace vrnx
