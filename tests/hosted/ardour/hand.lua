-- A processor for Ardour that plays controller 1 while the transport rolls. The test puts its gesture in below.

ardour { ["type"] = "dsp", name = "Hand", category = "Utility", author = "audioVRNX", license = "GPL" }

function dsp_ioconfig()
    return { { midi_out = 1, audio_in = 0, audio_out = 0 } }
end

function dsp_run(_, _, num_samples)
    if not Session:transport_rolling() then
        return
    end

    local gesture = { --[[gesture]] }
    local start = Session:transport_sample()
    local count = 0

    for _, event in ipairs(gesture) do
        if event.sample >= start and event.sample < start + num_samples then
            count = count + 1
            midiout[count] = { time = event.sample - start + 1, data = { 0xb0, 1, event.value } }
        end
    end
end
