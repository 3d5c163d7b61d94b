# The library that hosts load, one binary for both interfaces, laid out in dist/ with its data.

set(VRNX_DIST ${PROJECT_BINARY_DIR}/dist)

set(wrapper ${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client)
set(wrappers ${wrapper}_utils.cpp)

add_library(Quenza MODULE ${wrappers} src/product/RtasEntryPoints.cpp)
target_link_libraries(Quenza PRIVATE vrnx vrnx_vst_headers)
target_compile_options(Quenza PRIVATE ${VRNX_VST_OPTIONS} -include ${PROJECT_SOURCE_DIR}/src/product/PluginIdentity.h)

include(${CMAKE_CURRENT_LIST_DIR}/MendedWrappers.cmake)

# Not under the sanitizers, whose runtime comes from the program that loads the library.
target_link_options(Quenza PRIVATE "$<$<CONFIG:Release>:LINKER:--no-undefined;-s>")
set_target_properties(Quenza PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${VRNX_DIST})

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Plugin.cmake)
else()
    target_link_options(Quenza PRIVATE LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/Exports.map)
    set_target_properties(Quenza PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Exports.map)

    set(vst3_binary Quenza.vst3/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux/Quenza.so)
    set(vst2_destination lib/vst)
    set(vst3_destination lib/vst3)

    # The product looks here, whatever the prefix is.
    set(data_destination /opt)
endif()

add_custom_command(TARGET Quenza POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Quenza> ${VRNX_DIST}/${vst3_binary})

file(GLOB_RECURSE data_files RELATIVE ${PROJECT_SOURCE_DIR}/data CONFIGURE_DEPENDS data/VRNX/*)

foreach(file IN LISTS data_files)
    configure_file(data/${file} ${VRNX_DIST}/${file} COPYONLY)
endforeach()

cmake_path(GET vst3_binary PARENT_PATH vst3_folder)
cmake_path(GET vst3_binary FILENAME vst3_name)
install(PROGRAMS $<TARGET_FILE:Quenza> DESTINATION ${vst2_destination})
install(PROGRAMS $<TARGET_FILE:Quenza> DESTINATION ${vst3_destination}/${vst3_folder} RENAME ${vst3_name})
install(DIRECTORY data/VRNX DESTINATION ${data_destination})
