-- Opens that session, and exports its first samples as a WAV file of 16 bits.

local folder, num_samples, output_folder = arg[1], tonumber(arg[2]), arg[3]
local wav_preset = "75969a1c-3133-4694-864b-a1fa50e43348"

AudioEngine:set_backend("None (Dummy)", "", "")
assert(load_session(folder, "scratch"))

local export = Session:simple_export()
export:set_name("scratch")
export:set_folder(output_folder)
export:set_range(0, num_samples)
assert(export:set_preset(wav_preset))
assert(export:check_outputs())
assert(export:run_export())

export = nil
collectgarbage()
close_session()
