#pragma once

#include "instrument/resources/Resource.h"

namespace vrnx
{

class ResourceManager;

/** Uses one Resource at a time, and knows how to make it if nobody has yet. It keeps its manager alive. Any thread. */
class ResourceClient : public ResourceFactory
{
public:
    /** Without a manager, the client uses the one of the process. */
    explicit ResourceClient (std::shared_ptr<ResourceManager> = nullptr);
    ~ResourceClient() override;

    /** Adopts the resource if it is the one that the client wants. Null says that its resource has gone. */
    virtual bool tryResource (Resource*) = 0;

    /** Has the manager find or load the resource, on the calling thread. If it can have none, resourceUnavailable. */
    void requestResource (bool wait);

    Resource* getResource() const { return resource; }

    /** Enrols the client with a resource that it has adopted. Null makes it let go of the one that it has. */
    void setResource (Resource*);

    /** Such a client does not need the resource's content in memory. */
    bool readsFileItself() const { return readsFile; }
    void setReadsFileItself (bool shouldRead) { readsFile = shouldRead; }

protected:
    /** What the client wants cannot be had. Under the change lock. */
    virtual void resourceUnavailable() {}

    /** Held for the whole of a change of the resource, which may read from the disk. */
    juce::CriticalSection changeLock;

private:
    const std::shared_ptr<ResourceManager> manager;
    std::atomic<Resource*> resource { nullptr };
    std::atomic<bool> readsFile { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResourceClient)
};

} // namespace vrnx
