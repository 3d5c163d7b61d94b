/*
 * Derives a full array and a search by id from the two virtual index methods; getParameter must
 * not return null below getNumParameters, since the search dereferences every entry.
 */
#include "parameters/ParameterSource.h"

#include "core/Backwards.h"

namespace vrnx
{

juce::Array<Parameter*> ParameterSource::getAllParameters() const
{
    juce::Array<Parameter*> all;

    for (int i = 0; i < getNumParameters(); ++i)
        all.add (getParameter (i));

    return all;
}

Parameter* ParameterSource::findParameterById (const juce::Uuid& id) const
{
    for (auto* parameter : backwards (getAllParameters()))
        if (parameter->getId() == id)
            return parameter;

    return nullptr;
}

} // namespace vrnx
