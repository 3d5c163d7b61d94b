#pragma once

#include "instrument/resources/ResourceClient.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vrnx
{

/** Owns the resources of the process, hands them to the clients that want them, and can be shown in a table.

    It lives as long as any client does. A resource goes with its last client, once the client has taken another, so
    views hold what they show weakly.

    Any thread may request a resource. The lock guards only the lists, and is never held while a file is read or a
    client is called, so that no instance waits for another's disk. Purging and the table are for the message thread.
*/
class ResourceManager : public std::enable_shared_from_this<ResourceManager>,
                        public juce::TableListBoxModel,
                        public juce::ChangeBroadcaster
{
public:
    using Resources = std::vector<std::shared_ptr<Resource>>;

    /** Resources that no client uses any more, deleted when this goes, where no view may be reading them: at once on the
        message thread or a thread that holds it, and otherwise later on the message thread. A view of another
        instance may still show a resource until its change message arrives.
    */
    class Leftovers
    {
    public:
        Leftovers() = default;
        Leftovers (Resources unused) : resources (std::move (unused)) {}
        Leftovers (Leftovers&&) = default;
        Leftovers& operator= (Leftovers&&) = default;
        ~Leftovers();

    private:
        Resources resources;
    };

    enum Column
    {
        nameColumn = 1,
        clientsColumn,
        embeddedColumn,
        previewColumn
    };

    /** The manager of the process; a new one if nobody holds it. */
    static std::shared_ptr<ResourceManager> getInstance();

    /** Gives the client the oldest resource that it accepts, or else has it create one, and loads that. False if the
        client took none.
    */
    bool requestResource (ResourceClient&, bool wait);

    /** Lists the resource, unless it is listed already or null. */
    void addResource (std::shared_ptr<Resource>);
    Resources getResources() const;

    /** Deletes what no client uses, apart from listed resources that are embedded. */
    void purge();

    /** The embedded resources, from the last to the first. */
    std::unique_ptr<juce::XmlElement> createXml() const;
    void loadResources (const juce::XmlElement&, ResourceFactory&);

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool isSelected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool isSelected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;

private:
    friend class ResourceClient;

    bool offer (const Resources&, ResourceClient&);
    bool addUnlessListHasChanged (const std::shared_ptr<Resource>&, const Resources& known);
    static std::shared_ptr<Resource> createAndLoad (ResourceClient&, bool wait);

    /** Takes a client off its resource. One left without clients is taken off the list, and given to the caller to
        let go of after its own locks: deleting it waits for the resource's thread.
    */
    Leftovers release (Resource&, ResourceClient&);

    std::shared_ptr<Resource> getResourceInRow (int row) const;
    void showMenu();

    juce::CriticalSection lock;
    Resources resources;

    JUCE_LEAK_DETECTOR (ResourceManager)
};

} // namespace vrnx
