#pragma once

#include <juce_core/juce_core.h>

namespace vrnx
{

/** Makes a class a singleton that any thread may ask for.

    JUCE's macros look at the instance before they take their lock, which is a race when hosts create plug-ins on
    several threads. The class befriends this base, and is a juce::DeletedAtShutdown.
*/
template <typename Class>
class SharedInstance
{
public:
    /** Creates the instance on first use. Null only for a call that its own constructor makes. */
    static Class* getInstance()
    {
        const juce::ScopedLock guard (instanceLock);

        if (instance == nullptr && ! beingCreated)
        {
            const juce::ScopedValueSetter<bool> creating (beingCreated, true);
            instance = new Class();
        }

        return instance;
    }

protected:
    SharedInstance() = default;

    ~SharedInstance()
    {
        const juce::ScopedLock guard (instanceLock);
        instance = nullptr;
    }

private:
    static inline juce::CriticalSection instanceLock;
    static inline Class* instance = nullptr;
    static inline bool beingCreated = false;

    JUCE_DECLARE_NON_COPYABLE (SharedInstance)
};

} // namespace vrnx
