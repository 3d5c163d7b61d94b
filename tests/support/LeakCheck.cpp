// Keeps two things that are not ours out of the leak sanitizer's reports, in tests that draw through OpenGL.

#ifdef __SANITIZE_ADDRESS__

    #include <cstring>
    #include <dlfcn.h>
    #include <link.h>

// JUCE never frees the description of the visual that it asks for with each context.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions()
{
    return "leak:XGetVisualInfo";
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
