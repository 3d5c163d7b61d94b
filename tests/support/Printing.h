#ifndef VRNX_TEST_PRINTING_H
#define VRNX_TEST_PRINTING_H

#include <juce_core/juce_core.h>

#include <ostream>

namespace juce
{

/** Lets GoogleTest show a string as text, where it would list its characters one by one. */
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted().toStdString();
}

} // namespace juce

#endif
