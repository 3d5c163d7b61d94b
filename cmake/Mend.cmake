# Replaces a text in the variable "source". A JUCE that no longer has it needs looking at again.
function(vrnx_mend old new)
    string(FIND "${source}" "${old}" position)

    if(position EQUAL -1)
        message(FATAL_ERROR "This JUCE does not contain \"${old}\".")
    endif()

    string(REPLACE "${old}" "${new}" source "${source}")
    set(source "${source}" PARENT_SCOPE)
endfunction()
