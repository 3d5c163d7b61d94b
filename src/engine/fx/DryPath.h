#pragma once

#include "engine/dsp/StereoFrameBuffer.h"

namespace vrnx
{

/** Carries a share of an effect's input around the effect, and holds it back by as long as the effect takes. */
class DryPath
{
public:
    void take (const StereoFrameBuffer& input, double gain);

    /** Adds what was taken. A new delay, in frames, starts from silence. */
    void addTo (StereoFrameBuffer& output, int delay);

private:
    void delayBy (int delay);

    StereoFrameBuffer dryFrames, dryDelay;
    int dryDelayPosition = 0;
};

} // namespace vrnx
