#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
    #define VRNX_EXPORT extern "C" __declspec(dllexport)
#else
    #define VRNX_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif

// An RTAS host looks for these two. Null tells it that the library holds no plug-in for it.

VRNX_EXPORT void* NewPlugIn()
{
    return nullptr;
}

VRNX_EXPORT void* _PI_GetRoutineDescriptor()
{
    return nullptr;
}
