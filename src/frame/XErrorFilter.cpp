// JUCE's own display is declared only with the system's X headers, which cannot share a unit with the rest.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "frame/XErrorFilter.h"

#if JUCE_LINUX || JUCE_BSD
    #include <dlfcn.h>
#endif

namespace vrnx
{

JUCE_IMPLEMENT_SINGLETON (XErrorFilter)

#if JUCE_LINUX || JUCE_BSD

namespace
{
// Xlib calls the handler on whichever thread reads the error, JUCE's OpenGL thread among them.
std::atomic<::Display*> ownDisplay { nullptr };
std::atomic<XErrorHandler> earlierHandler { nullptr };

/** Whether the filter is a link of Xlib's chain of handlers: current, or the one that another handler passes on to. */
std::atomic<bool> isInChain { false };

int filterError (::Display* display, XErrorEvent* error)
{
    if (display == ownDisplay.load())
        return 0;

    const auto earlier = earlierHandler.load();
    return earlier != nullptr ? earlier (display, error) : 0;
}

/** A handler installed over the filter may pass errors on to it for as long as the process runs: the library that
    holds it stays loaded for that handler, even once the host has let it go.
*/
void keepLibraryLoaded()
{
    Dl_info library {};

    if (dladdr (reinterpret_cast<void*> (&filterError), &library) != 0 && library.dli_fname != nullptr)
        dlopen (library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

void XErrorFilter::install()
{
    // JUCE deletes at shutdown in the reverse order of creation, so its display, made first, outlives the filter.
    if (juce::XWindowSystem::getInstance()->getDisplay() != nullptr)
        getInstance();
}

void XErrorFilter::removeOnceNoWindowIsLeft()
{
    if (juce::ComponentPeer::getNumPeers() == 0)
        deleteInstance();
}

XErrorFilter::XErrorFilter()
{
    ownDisplay = juce::XWindowSystem::getInstance()->getDisplay();

    // Still in the chain under another handler, the filter is called again as it is.
    if (! isInChain.exchange (true))
        earlierHandler = juce::X11Symbols::getInstance()->xSetErrorHandler (filterError);
}

XErrorFilter::~XErrorFilter()
{
    const auto* symbols = juce::X11Symbols::getInstance();

    {
        // The last windows' requests may still have their errors on the way.
        juce::XWindowSystemUtilities::ScopedXLock lock;
        symbols->xSync (ownDisplay, False);
    }

    // Whatever comes meanwhile meets the filter, which passes it on.
    ownDisplay = nullptr;
    const auto current = symbols->xSetErrorHandler (filterError);

    if (current == filterError)
    {
        symbols->xSetErrorHandler (earlierHandler);
        earlierHandler = nullptr;
        isInChain = false;
    }
    else
    {
        // Another handler came over this one, and may pass errors on to it: it stays, and passes them all on.
        symbols->xSetErrorHandler (current);
        keepLibraryLoaded();
    }

    clearSingletonInstance();
}

#else

void XErrorFilter::install() {}

void XErrorFilter::removeOnceNoWindowIsLeft() {}

XErrorFilter::XErrorFilter() = default;

XErrorFilter::~XErrorFilter()
{
    clearSingletonInstance();
}

#endif

} // namespace vrnx
