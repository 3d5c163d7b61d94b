-- Saves a session with one track, on which the hand plays the instrument.

local folder, sample_rate, plugin_type = arg[1], tonumber(arg[2]), arg[3]

AudioEngine:set_backend("None (Dummy)", "", "")
assert(create_session(folder, "scratch", sample_rate))

local midi = ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1)
local stereo = ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2)
local track = Session:new_midi_track(midi, stereo, true, ARDOUR.PluginInfo(), nil, nil, 1, "turntable",
    ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, false):front()

local hand = ARDOUR.LuaAPI.new_luaproc(Session, "Hand")
local instrument = ARDOUR.LuaAPI.new_plugin(Session, "Quenza", ARDOUR.PluginType[plugin_type], "")
assert(not hand:isnil() and not instrument:isnil(), "a plug-in is missing")
assert(track:add_processor_by_index(hand, 0, nil, true) == 0)
assert(track:add_processor_by_index(instrument, 1, nil, true) == 0)

-- Ardour connects a new track on a thread of its own, and may not have done so yet.
for channel = 0, 1 do
    track:output():audio(channel):connect(Session:master_out():input():audio(channel):name())
end

Session:save_state("", false, false, false, false, false)
hand, instrument, track = nil, nil, nil
collectgarbage()
close_session()
