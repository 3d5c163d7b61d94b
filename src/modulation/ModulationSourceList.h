#pragma once

#include "core/IconSource.h"
#include "core/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

class ModulationConnection;
class ModulationSource;
class ModulationTarget;

/** A list of sources that is offered to targets. A product implements it on the List that holds the sources. */
class ModulationSourceList : public virtual NamedObject,
                             public virtual IconSource
{
public:
    virtual int getNumSources() const = 0;

    /** Null when out of range. */
    virtual ModulationSource* getSource (int index) const = 0;

    /** Adds the sources, each with the id listNumber * ModulationTarget::menuIdsPerList + its position. */
    virtual void fillMenu (juce::PopupMenu&, int listNumber, ModulationTarget*, int targetIndex) = 0;

    /** Makes a source from its stored element, and keeps it. Null if the element is not for this list. */
    virtual ModulationSource* createSourceFromXml (const juce::XmlElement& sourceElement, juce::UndoManager*) = 0;

    /** Both are called whenever a connection from one of the sources has been rewired. */
    virtual void sourceRefreshed (ModulationSource*) {}
    virtual void connectionRefreshed (ModulationConnection*) {}

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSourceList)
};

/** Makes the sources that a target's menu offers to create. A product implements it. */
class ModulationSourceFactory
{
public:
    virtual ~ModulationSourceFactory() = default;

    virtual int getNumKinds() const = 0;
    virtual juce::String getKindName (int kind) const = 0;
    virtual juce::String getKindIconName (int kind) const = 0;

    /** Makes a source and puts it into the list that is to own it. May return null. */
    virtual ModulationSource* createSource (int kind, ModulationTarget*, juce::Component* where) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSourceFactory)
};

} // namespace vrnx
