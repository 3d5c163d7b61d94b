# What the library needs on Windows. Part of ../Plugin.cmake.

enable_language(RC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.rc.in Version.rc)
target_sources(Quenza PRIVATE ${PROJECT_BINARY_DIR}/Version.rc)

# Both wrappers bring a DllMain, and the two do the same.
set_source_files_properties(${mended_folder}/Vst3Wrapper.cpp PROPERTIES COMPILE_DEFINITIONS DllMain=unusedDllMain)

set(vst3_binary Quenza.vst3)

# The install prefix stands for the system drive.
set(vst2_destination "Program Files/VSTPlugins")
set(vst3_destination "Program Files/Common Files/VST3")
set(data_destination ProgramData)
