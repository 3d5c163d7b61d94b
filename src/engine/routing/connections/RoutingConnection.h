#pragma once

#include "core/DraggableObject.h"
#include "core/ListItem.h"
#include "core/SimpleNamableObject.h"

namespace vrnx
{

class NodePort;
class RoutingNode;
class RoutingNodeGroup;

/** An edge of the routing web, from an output port to an input port.

    Its group's connection list owns it. It is connected while it is in a list and disconnected in the trash, so that
    deleting it and undoing that is all it takes. Message thread, under the frame's audio lock, apart from transfer.
*/
class RoutingConnection : public ListItem,
                          public virtual SimpleNamableObject,
                          public virtual DraggableObject
{
public:
    static constexpr auto sourceIdAttribute = "sourceid";
    static constexpr auto targetIdAttribute = "targetid";

    RoutingConnection (RoutingNodeGroup& owner, NodePort& source, NodePort& target);
    ~RoutingConnection() override;

    /** Each is null once it is gone. */
    RoutingNodeGroup* getOwnerGroup() const;
    NodePort* getSourcePort() const;
    NodePort* getTargetPort() const;
    RoutingNode* getSourceNode() const;
    RoutingNode* getTargetNode() const;

    bool hasBothPorts() const { return getSourcePort() != nullptr && getTargetPort() != nullptr; }

    void connect();
    void disconnect();

    /** Brings the links of both nodes, and the render order, up to date. */
    void refreshLinks();

    /** Asks the ports for their nodes again. False if a port is missing. */
    bool reattachNodes();

    /** Enter and leave the two ports, and no more than that. */
    virtual void attach() = 0;
    virtual void detach() = 0;

    virtual void setNodes (RoutingNode* source, RoutingNode* target) = 0;

    /** Carries one block from the source to the target. Audio thread, once the source node has processed. */
    virtual void transfer() = 0;

    /** Disconnects for good from one of the two nodes. Any other node is ignored. */
    virtual void nodeRemoved (RoutingNode*);

    /** Disconnects for good. It leaves the render order alone, since the port's node may be half destroyed. */
    void portRemoved (const NodePort&);

    virtual std::unique_ptr<juce::XmlElement> createXml() const;
    virtual void readXml (const juce::XmlElement&) {}

    void setOwnerList (List*) override;
    void itemMenuRequested (const juce::MouseEvent&) override;
    juce::String getIconName() const override { return "star"; }

protected:
    /** Deletes the connection as a step in the component's history. Only in a group that has a web. */
    void removeByUser (const juce::Component* where);

    void rebuildNodeLinks();

private:
    static constexpr int removeMenuId = 6000;

    juce::WeakReference<RoutingNodeGroup> ownerGroup;
    juce::WeakReference<NodePort> sourcePort, targetPort;
};

} // namespace vrnx
