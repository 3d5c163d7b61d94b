#pragma once

namespace vrnx
{

/** Whether this machine can make an OpenGL context that is good enough to draw components through.

    Where it cannot, a juce::OpenGLContext crashes or leaves its component blank, so ask before attaching one. The
    first call tries it out. Message thread only.
*/
bool canDrawWithOpenGL();

} // namespace vrnx
