#pragma once

#include <cstdlib>

namespace vrnx::test
{

/** Hides Mesa's drivers from the rest of this process, so that its editors can make no OpenGL context.

    Without a graphics card, their first frame would take many seconds.
*/
struct NoOpenGL
{
    NoOpenGL()
    {
#ifndef _WIN32
        setenv ("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
#endif
    }
};

} // namespace vrnx::test
