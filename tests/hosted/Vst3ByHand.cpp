/*
 * Drives a VST 3 binary through its bare interfaces, without JUCE's host in between, so that a
 * test decides on the order and the thread of each call. The constructor opens the library and
 * finds the class ids, from which an Instance creates and connects its component and controller. A
 * Window serves a view as both its frame and its run loop, and events reach the view's handlers
 * only while dispatch runs. Instances and views run code from the library, so they must be gone
 * before the Vst3ByHand that opened it.
 */
#include "hosted/Vst3ByHand.h"

#ifdef __linux__

    #include <poll.h>

namespace vrnx::test
{

using namespace Steinberg;

namespace
{
// Array parameters arrive as pointers, so the size has to come from the type TUID and not from an
// argument.
bool isInterface (const TUID asked, const TUID offered)
{
    return std::memcmp (asked, offered, sizeof (TUID)) == 0;
}

// Returns null if the object lacks the interface. Otherwise the caller owns a reference and has to
// release it.
template <typename Interface>
Interface* query (FUnknown& object)
{
    void* result = nullptr;
    return object.queryInterface (Interface::iid, &result) == kResultOk ? static_cast<Interface*> (result) : nullptr;
}
} // namespace

Vst3ByHand::Vst3ByHand (const juce::File& binary)
{
    using GetFactory = IPluginFactory* (*) ();

    if (library.open (binary.getFullPathName()))
        if (const auto getFactory = reinterpret_cast<GetFactory> (library.getFunction ("GetPluginFactory")))
            factory = getFactory();

    // When a constructor throws, its destructor does not run, so the destructor can release the
    // factory without a check.
    if (factory == nullptr)
        throw std::runtime_error ("no factory in " + binary.getFullPathName().toStdString());

    for (int32 i = 0; i < factory->countClasses(); ++i)
    {
        PClassInfo info;
        factory->getClassInfo (i, &info);
        // As a juce::String, the category is compared by its text and not by its address.
        const auto category = juce::String (info.category);

        if (category == kVstAudioEffectClass)
            std::memcpy (componentId, info.cid, sizeof (TUID));
        else if (category == kVstComponentControllerClass)
            std::memcpy (controllerId, info.cid, sizeof (TUID));
    }
}

Vst3ByHand::~Vst3ByHand()
{
    factory->release();
}

template <typename Interface>
Interface* Vst3ByHand::create (const TUID classId)
{
    // The pointer stays null if creation fails, so it is tested in place of the result code. On
    // success the caller owns the reference.
    void* object = nullptr;
    factory->createInstance (classId, Interface::iid, &object);

    if (object == nullptr)
        throw std::runtime_error ("the factory makes no instance");

    return static_cast<Interface*> (object);
}

//==============================================================================
Vst3ByHand::Instance::Instance (Vst3ByHand& host)
    : component (host.create<Vst::IComponent> (host.componentId)),
      controller (host.create<Vst::IEditController> (host.controllerId))
{
    // Both are initialised before they are connected, and neither gets a host context.
    component->initialize (nullptr);
    controller->initialize (nullptr);

    // JUCE's controller takes the processor straight from the component.
    auto* componentPoint = query<Vst::IConnectionPoint> (*component);
    auto* controllerPoint = query<Vst::IConnectionPoint> (*controller);
    // Each side is told of the other, as a connection works in one direction only.
    controllerPoint->connect (componentPoint);
    componentPoint->connect (controllerPoint);
    // This gives back the references that query took. The objects live on through component and
    // controller.
    componentPoint->release();
    controllerPoint->release();
}

Vst3ByHand::Instance::~Instance()
{
    close();
}

IPlugView* Vst3ByHand::Instance::createView()
{
    return controller->createView (Vst::ViewType::kEditor);
}

void Vst3ByHand::Instance::close()
{
    // A test may close the instance early, and the destructor closes it again. The null component
    // marks that the work is done.
    if (component == nullptr)
        return;

    // Both are terminated while both still exist, and only then released.
    controller->terminate();
    component->terminate();
    controller->release();
    component->release();
    controller = nullptr;
    component = nullptr;
}

//==============================================================================
Vst3ByHand::Window::Window()
{
    parent.setSize (800, 600);
    // This creates the native window, without which attach would have no handle to pass on.
    parent.addToDesktop (0);
    parent.setVisible (true);
}

Vst3ByHand::Window::~Window() = default;

bool Vst3ByHand::Window::attach (IPlugView& view)
{
    // The frame comes first, because a view being attached asks it for the run loop.
    view.setFrame (this);
    return view.attached (parent.getWindowHandle(), kPlatformTypeX11EmbedWindowID) == kResultTrue;
}

void Vst3ByHand::Window::dispatch()
{
    // The loop walks over a copy, because a handler may register or unregister others while it is
    // called, which would invalidate the iterators.
    for (const auto& [handler, fd] : decltype (handlers) (handlers))
    {
        pollfd toRead { fd, POLLIN, 0 };

        // A timeout of zero makes this a single pass that does not wait: descriptors with nothing
        // to read are skipped.
        if (poll (&toRead, 1, 0) > 0)
            handler->onFDIsSet (fd);
    }
}

tresult PLUGIN_API Vst3ByHand::Window::queryInterface (const TUID asked, void** object)
{
    // Each interface has its own base inside the window, so the cast decides which address is
    // handed out. FUnknown is a base of both and is answered through IPlugFrame.
    if (isInterface (asked, IPlugFrame::iid) || isInterface (asked, FUnknown::iid))
        *object = static_cast<IPlugFrame*> (this);
    else if (isInterface (asked, Linux::IRunLoop::iid))
        *object = static_cast<Linux::IRunLoop*> (this);
    else
        return (*object = nullptr, kNoInterface);

    return kResultOk;
}

// The request is accepted, but neither the window nor the view is resized.
tresult PLUGIN_API Vst3ByHand::Window::resizeView (IPlugView*, ViewRect*)
{
    return kResultTrue;
}

tresult PLUGIN_API Vst3ByHand::Window::registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd)
{
    handlers.emplace_back (handler, fd);
    return kResultTrue;
}

tresult PLUGIN_API Vst3ByHand::Window::unregisterEventHandler (Linux::IEventHandler* handler)
{
    // One handler may be registered for several descriptors, and all its entries go at once.
    handlers.erase (std::remove_if (handlers.begin(), handlers.end(),
                                    [&] (const auto& registered) { return registered.first == handler; }),
                    handlers.end());
    return kResultTrue;
}

// Timers are accepted but never fire, since dispatch serves file descriptors only.
tresult PLUGIN_API Vst3ByHand::Window::registerTimer (Linux::ITimerHandler*, Linux::TimerInterval)
{
    return kResultTrue;
}

tresult PLUGIN_API Vst3ByHand::Window::unregisterTimer (Linux::ITimerHandler*)
{
    return kResultTrue;
}

} // namespace vrnx::test

#endif
