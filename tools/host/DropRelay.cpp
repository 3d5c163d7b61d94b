/*
 * Fifty times a second, a timer empties the queue of a separate X11 connection and passes on the
 * drag messages found there. A message from the drag's source goes down to the first window inside
 * the top-level one that takes drops, with the hidden window as its sender. That window therefore
 * answers the hidden one, and its answer goes up to the latest source as if the top-level window
 * had sent it.
 */
#include "host/DropRelay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vrnx::host
{

/** A hidden window that takes the top-level window's drag messages, and stands between their source and the editor. */
class DropRelay::Proxy
{
public:
    explicit Proxy (Window topLevelWindow) : topLevel (topLevelWindow)
    {
        setProperty (window, "XdndAware", XA_ATOM, protocolVersion);
        // The drag protocol has a source check that a proxy names itself here, so that a leftover
        // property pointing to a dead window is not followed.
        setProperty (window, "XdndProxy", XA_WINDOW, window);
        setProperty (topLevel, "XdndProxy", XA_WINDOW, window);
        XFlush (display);
    }

    ~Proxy() { XCloseDisplay (display); }

    void relayMessages()
    {
        // XNextEvent would block on an empty queue. XPending also flushes what relay has sent,
        // which is why relay needs no XFlush.
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);

            if (event.type == ClientMessage)
                relay (event);
        }
    }

private:
    static constexpr unsigned long protocolVersion = 3;

    Atom atom (const char* name) const { return XInternAtom (display, name, False); }

    // Xlib reads items of format 32 as longs, even where a long has 64 bits, hence the type of the
    // value.
    void setProperty (Window owner, const char* name, Atom type, unsigned long value)
    {
        XChangeProperty (display, owner, atom (name), type, 32, PropModeReplace,
                         reinterpret_cast<unsigned char*> (&value), 1);
    }

    /** Every message names its sender first, and each side must believe that it talks to the window it chose. */
    void relay (XEvent event)
    {
        auto& message = event.xclient;
        const auto isAnswer =
            message.message_type == atom ("XdndStatus") || message.message_type == atom ("XdndFinished");

        // An answer carries the target's window in this field, not the source's, so the source is
        // kept from the messages before it.
        if (! isAnswer)
            source = (Window) message.data.l[0];

        // Looked up anew for each message, so an editor window that appears or changes later is
        // still found.
        message.window = isAnswer ? source : findDropTargetInside (topLevel);
        message.data.l[0] = (long) (isAnswer ? topLevel : window);

        if (message.window != None)
            XSendEvent (display, message.window, False, NoEventMask, &event);
    }

    bool takesDrops (Window candidate) const
    {
        int count = 0;
        const std::unique_ptr<Atom, int (*) (void*)> properties (XListProperties (display, candidate, &count), XFree);
        return std::count (properties.get(), properties.get() + count, atom ("XdndAware")) > 0;
    }

    Window findDropTargetInside (Window parent) const
    {
        Window root, grandparent, *children = nullptr;
        unsigned int count = 0;
        XQueryTree (display, parent, &root, &grandparent, &children, &count);
        const std::unique_ptr<Window, int (*) (void*)> owned (children, XFree);

        for (unsigned int i = 0; i < count; ++i)
            if (const auto found = takesDrops (children[i]) ? children[i] : findDropTargetInside (children[i]))
                return found;

        return None;
    }

    // The window is created through the display, so the display must stay declared before it.
    Display* const display = XOpenDisplay (nullptr);
    const Window window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    const Window topLevel;
    Window source = None;
};

DropRelay::DropRelay (juce::Component& topLevelWindow)
    : proxy (topLevelWindow.getWindowHandle() != nullptr
                 ? std::make_unique<Proxy> ((Window) topLevelWindow.getWindowHandle())
                 : nullptr)
{
    // Without a native window there is no proxy and the timer never starts, so timerCallback may
    // use the proxy unchecked.
    if (proxy != nullptr)
        startTimerHz (50);
}

DropRelay::~DropRelay()
{
    stopTimer();
}

void DropRelay::timerCallback()
{
    proxy->relayMessages();
}

} // namespace vrnx::host
