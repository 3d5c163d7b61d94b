// JUCE leaves its Windows Media reader out under MinGW, although MinGW-w64 has the headers that it needs.

#define JUCE_CORE_INCLUDE_COM_SMART_PTR 1
#define JUCE_CORE_INCLUDE_NATIVE_HEADERS 1
#include <juce_audio_formats/juce_audio_formats.h>

#include <nserror.h>
#include <wmsdk.h>

#include <juce_audio_formats/codecs/juce_WindowsMediaAudioFormat.cpp>
