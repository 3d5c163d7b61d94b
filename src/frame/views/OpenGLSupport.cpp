/*
 * Finds out whether OpenGL works by making a throwaway context and destroying it again. Windows
 * tries it on a hidden window and also checks the version; elsewhere a separate X connection is
 * used, and a context that can be created is enough. Both ways put back what they changed for the
 * host, and canDrawWithOpenGL() keeps the answer.
 */
#include "frame/views/OpenGLSupport.h"

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
    #include <windows.h>

    #include <GL/gl.h>
#else
    #include <GL/glx.h>
#endif

namespace vrnx
{

namespace
{
#if JUCE_WINDOWS
// A window's pixel format can be set only once, so the device must belong to a window made for
// this test.
bool tryContextOn (HDC device)
{
    PIXELFORMATDESCRIPTOR wanted {};
    wanted.nSize = sizeof (wanted);
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.cColorBits = 24;

    const auto format = ChoosePixelFormat (device, &wanted);
    const auto context = format != 0 && SetPixelFormat (device, format, &wanted) ? wglCreateContext (device) : nullptr;

    if (context == nullptr)
        return false;

    // Making the test context current displaces whatever the host had current on this thread, so
    // that is noted here and restored below.
    const auto hostsDevice = wglGetCurrentDC();
    const auto hostsContext = wglGetCurrentContext();

    // Without a driver, Windows offers version 1.1, which has no frame buffers to paint into.
    const auto* version = wglMakeCurrent (device, context) ? (const char*) glGetString (GL_VERSION) : nullptr;
    // Only the leading number counts: "1.1.0" gives 1 and fails, "4.6.0" gives 4 and passes. A
    // null version, from a context that could not be made current, gives 0.
    const auto isGoodEnough = juce::String (version).getIntValue() >= 2;

    wglMakeCurrent (hostsDevice, hostsContext);
    wglDeleteContext (context);
    return isGoodEnough;
}

bool tryContext()
{
    const auto window = CreateWindowW (L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);

    if (window == nullptr)
        return false;

    const auto device = GetDC (window);
    const auto worked = tryContextOn (device);

    ReleaseDC (window, device);
    DestroyWindow (window);
    return worked;
}
#else
/** Like JUCE, we do not link against Xlib, so that the library loads on a machine without it. */
    #define VRNX_XLIB(function) reinterpret_cast<decltype (&function)> (xlib.getFunction (#function))

bool tryContextOn (Display* display, juce::DynamicLibrary& xlib)
{
    // Attributes and their values in pairs, ended by None.
    const int wanted[] { GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8, GLX_ALPHA_SIZE, 8, GLX_DEPTH_SIZE, 16, None };
    int numConfigs = 0;
    auto* configs = glXChooseFBConfig (display, DefaultScreen (display), wanted, &numConfigs);

    if (configs == nullptr)
        return false;

    const auto context =
        numConfigs > 0 ? glXCreateNewContext (display, *configs, GLX_RGBA_TYPE, nullptr, True) : nullptr;

    if (context != nullptr)
        glXDestroyContext (display, context);

    // The list is Xlib's to free, whether or not a context came of it.
    VRNX_XLIB (XFree) (configs);
    return context != nullptr;
}

bool tryContext()
{
    juce::DynamicLibrary xlib ("libX11.so.6");
    auto* display = xlib.getNativeHandle() != nullptr ? VRNX_XLIB (XOpenDisplay) (nullptr) : nullptr;

    if (display == nullptr)
        return false;

    // A refusal arrives as an X error, on which the default handler ends the process.
    const auto hostsHandler = VRNX_XLIB (XSetErrorHandler) ([] (Display*, XErrorEvent*) { return 0; });
    const auto worked = tryContextOn (display, xlib);

    // Closing the connection still delivers outstanding errors, so the host's handler comes back
    // only afterwards.
    VRNX_XLIB (XCloseDisplay) (display);
    VRNX_XLIB (XSetErrorHandler) (hostsHandler);
    return worked;
}
#endif
} // namespace

bool canDrawWithOpenGL()
{
    // Tried once per process: a failure is remembered just like a success.
    static const auto worked = tryContext();
    return worked;
}

} // namespace vrnx
