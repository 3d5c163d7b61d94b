// Keeps what is not ours out of the thread sanitizer's reports.

#ifdef __linux__

// On each idle call of a VST 2 host, JUCE stores the message thread's identity again, unchanged. Its OpenGL thread
// reads that without the lock.
// The threads of Mesa's software driver agree through atomics that the sanitizer cannot see, as it is not built with it.
extern "C" __attribute__ ((visibility ("default"))) const char* __tsan_default_suppressions()
{
    return "race:juce::MessageManager::setCurrentThreadAsMessageThread\nrace:swrast_dri.so";
}

#endif
