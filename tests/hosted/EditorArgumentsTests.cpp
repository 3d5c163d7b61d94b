#include "host/StateDocument.h"
#include "hosted/HostedTest.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#if JUCE_LINUX
    #include <dlfcn.h>
#endif

namespace vrnx::test
{
namespace
{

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
    host::StateDocument getState() { return host::StateDocument (plugin->getState()); }

    juce::String getStoredSize()
    {
        const auto state = getState();
        return state.getRoot().getStringAttribute ("guiw") + "x" + state.getRoot().getStringAttribute ("guih");
    }

    const std::unique_ptr<host::HostedPlugin> plugin = load (Interface::vst3);
    RawView raw { *plugin, getBinary (Interface::vst3) };
};

TEST_F (EditorArguments, AHugeSizeIsHeldToTheLargestThatTheViewAllows)
{
    ASSERT_NE (raw.view, nullptr);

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

TEST_F (EditorArguments, AScaleFactorThatIsNoNumberOrNotPositiveIsIgnored)
{
    ASSERT_NE (raw.scaling, nullptr);

    for (const auto factor : { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), INFINITY })
    {
        SCOPED_TRACE (factor);
        raw.scaling->setContentScaleFactor (factor);
        EXPECT_EQ (raw.getSize(), "800x600");
    }

    EXPECT_EQ (getStoredSize(), "800x600");
}

#endif

using Vst2EditorArguments = HostedTest;

TEST_F (Vst2EditorArguments, AScaleFactorThatIsNoNumberOrNotPositiveIsIgnored)
{
    constexpr int vendorSpecific = 50, getEditorRect = 13;
    const auto plugin2 = load (Interface::vst2);
    auto& instance = plugin2->getInstance();

    for (const auto factor : { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), INFINITY })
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

} // namespace
} // namespace vrnx::test
