// Keeps what is not ours out of the leak sanitizer's reports, in tests that open an editor.

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)

#include <cstring>
#include <dlfcn.h>
#include <link.h>

// JUCE frees neither the visual of an OpenGL context nor, as a VST 2 host, the list of its window's children.
// Mesa's software driver now and then loses the back buffer of a window that is closed soon after it was opened.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions()
{
    return "leak:XGetVisualInfo\nleak:XQueryTree\nleak:swrast_dri.so";
}

// What a Mesa driver keeps in its statics would look lost once the driver is unloaded, so it stays.
extern "C" __attribute__ ((visibility ("default"))) int dlclose (void* handle) noexcept
{
    link_map* library = nullptr;

    if (dlinfo (handle, RTLD_DI_LINKMAP, &library) == 0 && std::strstr (library->l_name, "_dri.so") != nullptr)
        return 0;

    return reinterpret_cast<int (*) (void*)> (dlsym (RTLD_NEXT, "dlclose")) (handle);
}

#endif
