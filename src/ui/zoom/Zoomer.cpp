#include "ui/zoom/Zoomer.h"

namespace vrnx
{

namespace
{
/** On a scaled display JUCE adds up the origins of components as floats, and would paint deeply zoomed content in the
    wrong place. This paints it unscaled, where they are ints, and scales the picture. It caches nothing.
*/
class UnscaledPainter : public juce::CachedComponentImage
{
public:
    explicit UnscaledPainter (Zoomer& viewToPaint) : view (viewToPaint) {}

    void paint (juce::Graphics& g) override
    {
        if (view.getFloatError() == 0 || g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f)
            view.paintEntireComponent (g, false);
        else
            g.drawImageAt (view.createComponentSnapshot (view.getLocalBounds()), 0, 0);
    }

    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>&) override { return true; }
    void releaseResources() override {}

private:
    Zoomer& view;
};
} // namespace

Zoomer::Zoomer()
{
    setCachedComponentImage (new UnscaledPainter (*this));
}

Zoomer::~Zoomer()
{
    detachZoomed();
    juce::Logger::writeToLog ("~Zoomer() end");
}

void Zoomer::setZoomed (Zoomed* newZoomed, bool owns)
{
    if (newZoomed != zoomed.get())
        detachZoomed();

    zoomed.set (newZoomed, owns);

    if (newZoomed != nullptr)
    {
        newZoomed->setZoomer (this);
        addAndMakeVisible (newZoomed->getContent());
        updateZoomed();
        sendChangeMessage();
    }

    sendClassMessage (zoomChanged);
}

void Zoomer::detachZoomed()
{
    if (zoomed == nullptr)
        return;

    zoomed->setZoomer (nullptr);
    removeChildComponent (&zoomed->getContent());
    zoomed.reset();
}

void Zoomer::releaseZoomed()
{
    zoomed.setNonOwned (zoomed.get());
    detachZoomed();
    sendChangeMessage();
}

void Zoomer::updateZoomed()
{
    if (zoomed != nullptr && ! getBounds().isEmpty())
        zoomed->updateLayout();
}

std::unique_ptr<juce::XmlElement> Zoomer::getState() const
{
    return state.toXml ("guistate");
}

void Zoomer::setState (const juce::XmlElement& element)
{
    state = ZoomState::fromXml (element);

    if (zoomed == nullptr || getBounds().isEmpty())
        return;

    updateZoomed();
    sendClassMessage (zoomChanged);
}

int Zoomer::getFloatError() const
{
    // A float has 24 bits, and a position is rounded several times on its way.
    constexpr auto reliableBits = 22;

    if (zoomed == nullptr)
        return 0;

    return juce::jmax (zoomed->getContent().getWidth(), zoomed->getContent().getHeight()) >> reliableBits;
}

} // namespace vrnx
