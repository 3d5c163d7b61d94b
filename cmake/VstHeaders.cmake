# vrnx_vst_headers: what JUCE's plug-in wrappers and hosting classes need in order to compile.

# For VST 2 those are the free FST headers, under the names that JUCE knows them by.
find_path(VRNX_FST_FOLDER fst.h PATHS /usr/include/pluginterfaces/fst NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(vst2_folder ${PROJECT_BINARY_DIR}/vst/pluginterfaces/vst2.x)
file(COPY ${VRNX_FST_FOLDER}/aeffect.h ${VRNX_FST_FOLDER}/aeffectx.h DESTINATION ${vst2_folder})

# Two of their structures are shorter than JUCE takes them to be, and it would write past their ends.
file(READ ${VRNX_FST_FOLDER}/fst.h fst)
string(REPLACE "speakers[];" "speakers[8];" fst "${fst}")
string(REPLACE "char shortLabel[8];" "char shortLabel[8]; char spare[48];" fst "${fst}")
file(CONFIGURE OUTPUT ${vst2_folder}/fst.h CONTENT "@fst@" @ONLY)

add_library(vrnx_vst_headers INTERFACE)
target_include_directories(vrnx_vst_headers SYSTEM INTERFACE
    ${PROJECT_BINARY_DIR}/vst
    ${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK)

# For JUCE's side of the two interfaces. Objects and callbacks cross between libraries whose type information differs.
set(VRNX_VST_OPTIONS -w -fno-sanitize=vptr $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
