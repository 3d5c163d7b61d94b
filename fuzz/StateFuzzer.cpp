// Gives a whole state to the library's entry points, as hosts do: to VST 2 as the chunk of effSetChunk, and to VST 3
// as the stream of IComponent::setState, which also holds the wrapper's own trailer. The stream gives its size or not,
// and its bytes all at once or a few at a time, as the length of the input decides.
#include "FuzzedProcess.h"
#include "host/BlockStream.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst2.x/aeffect.h>

extern "C" AEffect* VSTPluginMain (audioMasterCallback);
extern "C" Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory();

namespace
{
// Of VST 2's plug-in and host opcodes.
constexpr int effOpen = 0, effClose = 1, effSetChunk = 24;
constexpr int audioMasterVersion = 1, hostVersion = 2400;

// Fewer than JUCE's own trailer, or its size, has.
constexpr int fewBytes = 7;

VstIntPtr answerPlugin (AEffect*, int opcode, int, VstIntPtr, void*, float)
{
    return opcode == audioMasterVersion ? hostVersion : 0;
}

class Vst2Instance
{
public:
    Vst2Instance() : effect (VSTPluginMain (answerPlugin)) { dispatch (effOpen, 0, nullptr); }
    ~Vst2Instance() { dispatch (effClose, 0, nullptr); }

    void setState (const uint8_t* data, size_t size)
    {
        dispatch (effSetChunk, (VstIntPtr) size, const_cast<uint8_t*> (data)); // NOLINT: read only
    }

private:
    void dispatch (int opcode, VstIntPtr value, void* pointer)
    {
        effect->dispatcher (effect, opcode, 0, value, pointer, 0.0f);
    }

    AEffect* const effect;
};

class Vst3Instance
{
public:
    Vst3Instance() : factory (GetPluginFactory())
    {
        for (Steinberg::int32 i = 0; i < factory->countClasses() && component == nullptr; ++i)
        {
            Steinberg::PClassInfo info;

            if (factory->getClassInfo (i, &info) == Steinberg::kResultOk
                && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                factory->createInstance (info.cid, Steinberg::Vst::IComponent::iid, (void**) &component);
        }

        component->initialize (nullptr);
    }

    ~Vst3Instance()
    {
        component->terminate();
        component->release();
        factory->release();
    }

    void setState (const uint8_t* data, size_t size)
    {
        const auto tellsItsSize = size % 2 == 0;
        const auto maxBytesPerRead = size % 3 == 0 ? fewBytes : std::numeric_limits<int>::max();
        vrnx::host::BlockStream stream (data, size, maxBytesPerRead, tellsItsSize);
        component->setState (&stream);
    }

private:
    Steinberg::IPluginFactory* const factory;
    Steinberg::Vst::IComponent* component = nullptr;
};

Vst2Instance* vst2 = nullptr;
Vst3Instance* vst3 = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vrnx::fuzz::useScratchDataFolders();
    vst2 = new Vst2Instance();
    vst3 = new Vst3Instance();

    vrnx::fuzz::atExit (
        []
        {
            delete vst3;
            delete vst2;
        });

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    vst2->setState (data, size);
    vst3->setState (data, size);
    return 0;
}
