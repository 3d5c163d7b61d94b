#pragma once

#include "engine/fx/FactorChain.h"
#include "engine/fx/MultiFXChainElement.h"
#include "parameters/DBParameter.h"
#include "parameters/PanParameter.h"

namespace vrnx
{

/** Volume, pan and the weights of the mid and the side signal, all four of which can be modulated. */
class StereoAmp : public MultiFXChainElement,
                  private ParamaterRecalculator
{
public:
    class Factory : public XmlAbleFactory
    {
    public:
        juce::String getMenuText() const override { return "Stereo Amp"; }
        juce::String getTypeName() const override { return "stereo"; }
        bool isAvailableFor (int) const override { return true; }
        bool canCreateFrom (const juce::XmlElement*) const override;
        std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override;
    };

    StereoAmp();

    void setVolume (float decibels);
    void setPan (float position);
    float getVolume() const { return (float) volume.getValue(); }
    float getPan() const { return (float) pan.getValue(); }

    void processStereo (StereoFrameBuffer& frames, StereoFrameBuffer& state) override;

    /** What volume and pan alone, without modulation, multiply each channel by. Any thread. */
    StereoFrame getChannelGains() const;

    /** Applies those gains. It needs no preparation. */
    void applyGain (StereoFrameBuffer&) const;

    /** The other amp's factors become parents of this one's. */
    void linkFactorChains (StereoAmp& other);
    void unlinkFactorChains (StereoAmp& other);
    void setFactorChainsEnabled (bool);

    DBParameter volume { "volume", -128.0, 128.0, 0.0 };
    PanParameter pan { "pan" };
    PercentageParameter mid { "mid", 1.0, 0.0, 1.0 }, side { "side", 1.0, 0.0, 1.0 };

    /** Their own factors follow the channel gains. */
    FactorChain leftFactor, rightFactor;

private:
    void recalculate (Parameter*) override;
};

} // namespace vrnx
