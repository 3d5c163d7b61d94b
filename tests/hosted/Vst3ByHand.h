#pragma once

#ifdef __linux__

    #include <juce_gui_basics/juce_gui_basics.h>

    #include <pluginterfaces/base/ipluginbase.h>
    #include <pluginterfaces/gui/iplugview.h>
    #include <pluginterfaces/vst/ivstaudioprocessor.h>
    #include <pluginterfaces/vst/ivsteditcontroller.h>
    #include <pluginterfaces/vst/ivstmessage.h>

namespace vrnx::test
{

/** A VST 3 host that calls the interfaces itself, on the threads and in the order a test chooses, which JUCE's hosting
    classes do not let it do. Linux only. Any thread may make and close instances; views are the test's own.
*/
class Vst3ByHand
{
public:
    /** One instance: its component and its controller, joined as a host joins them. */
    class Instance
    {
    public:
        explicit Instance (Vst3ByHand&);

        /** Terminates and releases both, if that has not been done. */
        ~Instance();

        /** An editor's view, not yet attached; or null. The caller releases it. */
        Steinberg::IPlugView* createView();

        void close();

    private:
        Steinberg::Vst::IComponent* component = nullptr;
        Steinberg::Vst::IEditController* controller = nullptr;
    };

    /** A window of the test's, in which views are attached, and the host's run loop, which views register with. The
        loop runs only when the test says so.
    */
    class Window : public Steinberg::IPlugFrame,
                   public Steinberg::Linux::IRunLoop
    {
    public:
        Window();
        ~Window();

        /** Attaches the view to the window. */
        bool attach (Steinberg::IPlugView&);

        /** Hands on whatever the registered descriptors have to read, once. */
        void dispatch();

        Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void**) override;
        Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
        Steinberg::uint32 PLUGIN_API release() override { return 1; }

        Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView*, Steinberg::ViewRect*) override;
        Steinberg::tresult PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler*,
                                                            Steinberg::Linux::FileDescriptor) override;
        Steinberg::tresult PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler*) override;
        Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler*,
                                                     Steinberg::Linux::TimerInterval) override;
        Steinberg::tresult PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler*) override;

    private:
        juce::Component parent;
        std::vector<std::pair<Steinberg::Linux::IEventHandler*, Steinberg::Linux::FileDescriptor>> handlers;
    };

    /** Loads the binary and takes its factory. Throws if it cannot. */
    explicit Vst3ByHand (const juce::File& binary);
    ~Vst3ByHand();

private:
    template <typename Interface>
    Interface* create (const Steinberg::TUID classId);

    juce::DynamicLibrary library;
    Steinberg::IPluginFactory* factory = nullptr;
    Steinberg::TUID componentId {}, controllerId {};
};

} // namespace vrnx::test

#endif
