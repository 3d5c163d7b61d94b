#include "host/StateDocument.h"
#include "hosted/HostedTest.h"
#include "hosted/Vst3ByHand.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#if JUCE_LINUX
    #include <dlfcn.h>

    #include <X11/Xlib.h>
#endif

namespace vrnx::test
{
namespace
{

// Factors that no screen has, which overflowed JUCE's sizes or brought its renderer down.
constexpr float unreasonableFactors[] { 0.0f,     -1.0f,   std::numeric_limits<float>::quiet_NaN(),
                                        INFINITY, 1.0e-9f, 1.0e-3f,
                                        30.0f,    100.0f,  1.0e9f };

#if JUCE_LINUX

/** A VST 3 editor's view, reached as a host reaches it, without JUCE's hosting classes in between, which would bound
    the sizes and factors they pass on. The instance must outlive it.
*/
class RawView
{
public:
    RawView (host::HostedPlugin& plugin, const juce::File& binary)
    {
        struct : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
            Steinberg::Vst::IComponent* component = nullptr;
        } visitor;

        plugin.getInstance().getExtensions (visitor);
        library = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);

        if (visitor.component == nullptr || library == nullptr || ! createController())
            return;

        visitor.component->queryInterface (Steinberg::Vst::IConnectionPoint::iid, (void**) &processor);
        controller->queryInterface (Steinberg::Vst::IConnectionPoint::iid, (void**) &connection);

        if (processor != nullptr && connection != nullptr && connection->connect (processor) == Steinberg::kResultOk)
            view = controller->createView (Steinberg::Vst::ViewType::kEditor);

        if (view != nullptr)
            view->queryInterface (Steinberg::IPlugViewContentScaleSupport::iid, (void**) &scaling);
    }

    ~RawView()
    {
        for (Steinberg::FUnknown* object : { (Steinberg::FUnknown*) scaling, (Steinberg::FUnknown*) view })
            if (object != nullptr)
                object->release();

        if (connection != nullptr)
            connection->disconnect (processor);

        for (Steinberg::FUnknown* object :
             { (Steinberg::FUnknown*) connection, (Steinberg::FUnknown*) processor, (Steinberg::FUnknown*) controller })
            if (object != nullptr)
                object->release();

        if (library != nullptr)
            dlclose (library);
    }

    Steinberg::IPlugView* view = nullptr;
    Steinberg::IPlugViewContentScaleSupport* scaling = nullptr;

    juce::String getSize() const
    {
        Steinberg::ViewRect size;
        view->getSize (&size);
        return juce::String (size.getWidth()) + "x" + juce::String (size.getHeight());
    }

private:
    bool createController()
    {
        using Factory = Steinberg::IPluginFactory* (*) ();
        const auto getFactory = (Factory) dlsym (library, "GetPluginFactory");
        auto* factory = getFactory != nullptr ? getFactory() : nullptr;

        for (int i = 0; factory != nullptr && i < factory->countClasses(); ++i)
        {
            Steinberg::PClassInfo info;

            if (factory->getClassInfo (i, &info) == Steinberg::kResultOk
                && std::strcmp (info.category, kVstComponentControllerClass) == 0)
                factory->createInstance (info.cid, Steinberg::Vst::IEditController::iid, (void**) &controller);
        }

        if (factory != nullptr)
            factory->release();

        return controller != nullptr;
    }

    void* library = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::Vst::IConnectionPoint *processor = nullptr, *connection = nullptr;
};

struct EditorArguments : HostedTest
{
    ~EditorArguments() override
    {
        if (isShown)
            raw.view->removed();
    }

    /** Attaches the view to a window, as a host shows it. */
    bool show() { return isShown = raw.view != nullptr && window.attach (*raw.view); }

    host::StateDocument getState() { return host::StateDocument (plugin->getState()); }

    juce::String getStoredSize()
    {
        const auto state = getState();
        return state.getRoot().getStringAttribute ("guiw") + "x" + state.getRoot().getStringAttribute ("guih");
    }

    const std::unique_ptr<host::HostedPlugin> plugin = load (Interface::vst3);
    Vst3ByHand::Window window;
    RawView raw { *plugin, getBinary (Interface::vst3) };
    bool isShown = false;
};

// A host may size its window, and the view with it, before it has laid the view out in it.
TEST_F (EditorArguments, ASizeGivenBeforeTheViewIsShownIsNotStoredButOneGivenAfterIs)
{
    ASSERT_NE (raw.view, nullptr);
    Steinberg::ViewRect early { 0, 0, 128, 128 }, chosen { 0, 0, 640, 480 };
    EXPECT_EQ (raw.view->onSize (&early), Steinberg::kResultTrue);
    EXPECT_EQ (getStoredSize(), "800x600");

    ASSERT_TRUE (show());
    EXPECT_EQ (raw.view->onSize (&chosen), Steinberg::kResultTrue);
    EXPECT_EQ (raw.getSize(), "640x480");
    EXPECT_EQ (getStoredSize(), "640x480");
}

TEST_F (EditorArguments, AHugeSizeIsHeldToTheLargestThatTheViewAllows)
{
    ASSERT_TRUE (show());

    constexpr auto most = std::numeric_limits<Steinberg::int32>::max();
    const std::pair<int, int> sizes[] { { 30000, 20000 }, { 32767, 32767 }, { most, most } };

    for (const auto& [width, height] : sizes)
    {
        SCOPED_TRACE (width);
        Steinberg::ViewRect size { 0, 0, width, height };
        EXPECT_EQ (raw.view->onSize (&size), Steinberg::kResultTrue);
        EXPECT_EQ (raw.getSize(), "7680x4320");
    }

    EXPECT_EQ (getStoredSize(), "7680x4320");
}

TEST_F (EditorArguments, AHostileRectangleToCheckIsHeldToTheLimits)
{
    ASSERT_TRUE (show());
    Steinberg::ViewRect size { -2147483647, 0, 2147483647, 10 };
    EXPECT_EQ (raw.view->checkSizeConstraint (&size), Steinberg::kResultTrue);
    EXPECT_EQ (juce::String (size.getWidth()) + "x" + juce::String (size.getHeight()), "7680x100");
}

TEST_F (EditorArguments, AScaleFactorThatNoScreenHasIsIgnored)
{
    ASSERT_NE (raw.scaling, nullptr);

    for (const auto factor : unreasonableFactors)
    {
        SCOPED_TRACE (factor);
        raw.scaling->setContentScaleFactor (factor);
        EXPECT_EQ (raw.getSize(), "800x600");
    }

    EXPECT_EQ (getStoredSize(), "800x600");

    // One that a screen has is taken, and changes what is shown, not what is stored.
    EXPECT_EQ (raw.scaling->setContentScaleFactor (2.0f), Steinberg::kResultTrue);
    EXPECT_EQ (raw.getSize(), "1600x1200");
    EXPECT_EQ (getStoredSize(), "800x600");
}

#endif

using Vst2EditorArguments = HostedTest;

TEST_F (Vst2EditorArguments, AScaleFactorThatNoScreenHasIsIgnored)
{
    constexpr int vendorSpecific = 50, getEditorRect = 13;
    const auto plugin2 = load (Interface::vst2);
    auto& instance = plugin2->getInstance();

    for (const auto factor : unreasonableFactors)
    {
        SCOPED_TRACE (factor);
        juce::VSTPluginFormat::dispatcher (&instance, vendorSpecific, (int) juce::ByteOrder::bigEndianInt ("PreS"),
                                           (int) juce::ByteOrder::bigEndianInt ("AeCs"), nullptr, factor);

        const struct
        {
            juce::int16 top, left, bottom, right;
        }* rect = nullptr;
        juce::VSTPluginFormat::dispatcher (&instance, getEditorRect, 0, 0, &rect, 0.0f);
        ASSERT_NE (rect, nullptr);
        EXPECT_EQ (juce::String (rect->right - rect->left) + "x" + juce::String (rect->bottom - rect->top), "800x600");
    }

    const host::StateDocument state (plugin2->getState());
    EXPECT_EQ (state.getRoot().getStringAttribute ("guiw") + "x" + state.getRoot().getStringAttribute ("guih"),
               "800x600");
}

#if JUCE_LINUX

/** The host's side of X: a connection of its own, with windows on it to put an editor into.

    A host that installs its own error handler does so before it opens any editor, and this one counts what it is
    handed, on its own connection and on any other. The handler that was there before comes back at the end.
*/
class HostsX
{
public:
    explicit HostsX (bool installsHandler) : display (XOpenDisplay (nullptr))
    {
        if (installsHandler)
        {
            listening = this;
            earlierHandler = XSetErrorHandler (count);
        }
    }

    ~HostsX()
    {
        if (listening == this)
        {
            XSetErrorHandler (earlierHandler);
            listening = nullptr;
        }

        if (display != nullptr)
            XCloseDisplay (display);
    }

    ::Window createWindow()
    {
        const auto window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 800, 600, 0, 0, 0);
        XMapWindow (display, window);
        XSync (display, False);
        return window;
    }

    void destroyWindow (::Window window)
    {
        XDestroyWindow (display, window);
        XSync (display, False);
    }

    /** An id that no window has: one of the host's that is gone. */
    ::Window createMissingWindow()
    {
        const auto window = createWindow();
        destroyWindow (window);
        return window;
    }

    bool hasChildren (::Window window)
    {
        ::Window root, parent, *children = nullptr;
        unsigned int numChildren = 0;
        XQueryTree (display, window, &root, &parent, &children, &numChildren);

        if (children != nullptr)
            XFree (children);

        return numChildren > 0;
    }

    /** Has the server answer a request on the host's connection with an error, and waits for the answer. */
    void causeError()
    {
        XMapWindow (display, createMissingWindow());
        XSync (display, False);
    }

    /** Whether the host's handler is the one that Xlib calls now. */
    static bool handlerIsCurrent()
    {
        const auto current = XSetErrorHandler (count);
        XSetErrorHandler (current);
        return current == count;
    }

    Display* const display;
    int errorsOnOwnConnection = 0, errorsOnOthers = 0;

private:
    static int count (Display* from, XErrorEvent*)
    {
        if (listening != nullptr)
            ++(from == listening->display ? listening->errorsOnOwnConnection : listening->errorsOnOthers);

        return 0;
    }

    static inline HostsX* listening = nullptr;
    XErrorHandler earlierHandler = nullptr;
};

/** What a host on Linux gives a view before it attaches it: a frame, and the run loop that JUCE then takes as its
    message thread. It runs none of the handlers, for nothing here waits for an event.
*/
class RawFrame : public Steinberg::IPlugFrame,
                 public Steinberg::Linux::IRunLoop
{
public:
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;

        if (iidEqual (iid, Steinberg::IPlugFrame::iid) || iidEqual (iid, Steinberg::FUnknown::iid))
            *object = static_cast<Steinberg::IPlugFrame*> (this);
        else if (iidEqual (iid, Steinberg::Linux::IRunLoop::iid))
            *object = static_cast<Steinberg::Linux::IRunLoop*> (this);
        else
            *object = nullptr;

        return *object != nullptr ? Steinberg::kResultOk : Steinberg::kNoInterface;
    }

    // Owned by the test, which outlives every view that it is given to.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView*, Steinberg::ViewRect*) override
    {
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler*,
                                                        Steinberg::Linux::FileDescriptor) override
    {
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler*) override
    {
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler*,
                                                 Steinberg::Linux::TimerInterval) override
    {
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler*) override
    {
        return Steinberg::kResultTrue;
    }
};

/** An editor put into a window that a host names by its id, through either interface, with no JUCE in between. */
class RawEditor
{
public:
    RawEditor (host::HostedPlugin& pluginToShow, Interface through, const juce::File& binary) : plugin (pluginToShow)
    {
        if (through == Interface::vst3)
            view = std::make_unique<RawView> (plugin, binary);
    }

    bool canOpen() const { return view == nullptr || view->view != nullptr; }

    void open (::Window parent)
    {
        if (view != nullptr)
        {
            view->view->setFrame (&frame);
            view->view->attached ((void*) parent, Steinberg::kPlatformTypeX11EmbedWindowID);
        }
        else
            juce::VSTPluginFormat::dispatcher (&plugin.getInstance(), openOpcode, 0, 0, (void*) parent, 0.0f);
    }

    void close()
    {
        if (view != nullptr)
            view->view->removed();
        else
            juce::VSTPluginFormat::dispatcher (&plugin.getInstance(), closeOpcode, 0, 0, nullptr, 0.0f);
    }

private:
    static constexpr int openOpcode = 14, closeOpcode = 15;

    host::HostedPlugin& plugin;
    RawFrame frame;
    std::unique_ptr<RawView> view;
};

struct EditorXErrors : HostedTest
{
    /** Opens the editor in a parent that does not exist, then in one that the host destroys while the editor is in
        it, and closes it after each. Every X request of a closed editor has had its answer.
    */
    void openInParentsThatGo (HostsX& host)
    {
        const auto plugin = load();
        RawEditor editor (*plugin, GetParam(), getBinary());
        ASSERT_TRUE (editor.canOpen());

        editor.open (host.createMissingWindow());
        editor.close();

        const auto parent = host.createWindow();
        editor.open (parent);
        ASSERT_TRUE (host.hasChildren (parent));
        host.destroyWindow (parent);
        editor.close();
    }
};

INSTANTIATE_TEST_SUITE_P (Hosted,
                          EditorXErrors,
                          testing::Values (Interface::vst2, Interface::vst3),
                          testing::PrintToStringParamName());

TEST_P (EditorXErrors, AParentThatIsMissingOrGoesFirstLeavesTheHostRunning)
{
    // Xlib's own handler, which ends the process on any error that reaches it.
    HostsX host (false);
    ASSERT_NE (host.display, nullptr);
    openInParentsThatGo (host);
}

TEST_P (EditorXErrors, TheHostsOwnHandlerHearsItsOwnErrorsAndNoneOfTheEditors)
{
    HostsX host (true);
    ASSERT_NE (host.display, nullptr);
    openInParentsThatGo (host);
    EXPECT_EQ (host.errorsOnOthers, 0);
    EXPECT_TRUE (host.handlerIsCurrent());

    host.causeError();
    EXPECT_EQ (host.errorsOnOwnConnection, 1);
    EXPECT_EQ (host.errorsOnOthers, 0);
}

TEST_P (EditorXErrors, AHandlerInstalledOverTheEditorsStillReachesTheHostsOnceTheEditorHasGone)
{
    HostsX host (true);
    ASSERT_NE (host.display, nullptr);

    {
        const auto plugin = load();
        RawEditor editor (*plugin, GetParam(), getBinary());
        ASSERT_TRUE (editor.canOpen());
        editor.open (host.createWindow());

        // As a host's trap does: it passes every error on to the handler that it found, which is the editor's.
        static XErrorHandler found = nullptr;
        found = XSetErrorHandler ([] (Display* display, XErrorEvent* error) { return found (display, error); });
        editor.close();
    }

    host.causeError();
    EXPECT_EQ (host.errorsOnOwnConnection, 1);
}

#endif

} // namespace
} // namespace vrnx::test
