#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vrnx
{

class ResourceClient;

/** Data that is loaded once and shared by all the clients in the process that want it.

    The ResourceManager owns it. Clients come and go on any thread.
*/
class Resource
{
public:
    Resource() = default;

    /** Any clients that are left are told to let go. */
    virtual ~Resource();

    virtual juce::String getDisplayName() const = 0;

    virtual void reload() {}

    /** How much has been loaded, from 0 to 1. */
    virtual double getProgress() const { return 1.0; }

    /** An embedded resource is stored inside the document, where any other is only referred to. */
    virtual bool supportsEmbedding() const { return false; }
    virtual bool isEmbedded() const { return false; }
    virtual void setEmbedded (bool) {}
    virtual std::unique_ptr<juce::XmlElement> createEmbeddedXml() const { return nullptr; }

    virtual void drawPreview (juce::Graphics&, juce::Rectangle<int> /*area*/) {}
    virtual juce::ReferenceCountedObject* getAttachedObject() { return nullptr; }

    int getNumClients() const { return clients.size(); }

    /** Whether no client needs the content in memory. */
    bool allClientsReadFiles() const;

protected:
    /** For a subclass whose clients must let go while it is still whole. */
    void dismissClients();

private:
    // These two keep the list of clients.
    friend class ResourceClient;
    friend class ResourceManager;

    juce::Array<ResourceClient*, juce::CriticalSection> clients;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Resource)
};

/** Makes resources for the ResourceManager. */
class ResourceFactory
{
public:
    virtual ~ResourceFactory() = default;

    /** The resource that the element describes, or without one the resource that the factory refers to. May be null. */
    virtual std::unique_ptr<Resource> createResource (const juce::XmlElement*) = 0;
};

} // namespace vrnx
