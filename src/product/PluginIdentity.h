#pragma once

// What JUCE's plug-in wrappers tell a host about the product. The build includes this ahead of each wrapper.
// Projects find their plug-in again by the two codes, so those must never change.

#define JucePlugin_Name "Quenza"
#define JucePlugin_PluginCode 0x516e7a61 // 'Qnza'
#define JucePlugin_Manufacturer "audioVRNX"
#define JucePlugin_ManufacturerCode 0x56524e58 // 'VRNX'
#define JucePlugin_ManufacturerEmail ""
#define JucePlugin_ManufacturerWebsite ""

#define JucePlugin_IsSynth 1
#define JucePlugin_IsMidiEffect 0
#define JucePlugin_WantsMidiInput 1
#define JucePlugin_ProducesMidiOutput 0
#define JucePlugin_EditorRequiresKeyboardFocus 0

// Inputs and outputs. VST 3 hosts open the plug-in with the first pair.
// clang-format off
#define JucePlugin_PreferredChannelConfigurations { 2, 2 }, { 1, 1 }
// clang-format on

#define JucePlugin_Build_VST 1
#define JucePlugin_VSTUniqueID JucePlugin_PluginCode
#define JucePlugin_VSTCategory kPlugCategSynth

// VST 2 hosts expect 1.7 as the decimal 170. JUCE passes 0x10700 on as it is, and converts only this shorter form.
#define JucePlugin_VersionCode 0x107
#define JucePlugin_VSTChunkStructureVersion 170

#define JucePlugin_Build_VST3 1
#define JucePlugin_Vst3Category "Instrument|Synth"
#define JucePlugin_VersionString "1.7"
