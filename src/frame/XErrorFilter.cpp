// JUCE's own display is declared only with the system's X headers, which cannot share a unit with the rest.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "frame/XErrorFilter.h"

namespace vrnx
{

JUCE_IMPLEMENT_SINGLETON (XErrorFilter)

#if JUCE_LINUX || JUCE_BSD

namespace
{
// Xlib calls the handler on whichever thread reads the error, JUCE's OpenGL thread among them.
std::atomic<::Display*> ownDisplay { nullptr };
std::atomic<XErrorHandler> earlierHandler { nullptr };

int filterError (::Display* display, XErrorEvent* error)
{
    if (display == ownDisplay.load())
        return 0;

    const auto earlier = earlierHandler.load();
    return earlier != nullptr ? earlier (display, error) : 0;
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

    const auto current = symbols->xSetErrorHandler (earlierHandler);

    if (current != filterError)
        symbols->xSetErrorHandler (current);

    ownDisplay = nullptr;
    earlierHandler = nullptr;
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
