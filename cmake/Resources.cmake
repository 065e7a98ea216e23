# wy_add_resources(<target> NAME=TYPE=PATH...): an OBJECT library of built-in resources.
# Linking it into an executable or test keeps every registration (objects are linked whole).
# Inside this project it runs the rescomp it builds; from the installed package, the installed one.
function(wy_add_resources target)
    if(TARGET WyButtons::rescomp)
        set(compiler WyButtons::rescomp)
        set(graphics WyButtons::graphics)
    else()
        set(compiler rescomp)
        set(graphics wy_graphics)
    endif()
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    set(deps)
    set(args)
    foreach(entry IN LISTS ARGN)
        if(NOT entry MATCHES "^([^=]+)=([^=]+)=(.+)$")
            message(FATAL_ERROR "wy_add_resources(${target}): '${entry}' is not NAME=TYPE=PATH")
        endif()
        set(path "${CMAKE_MATCH_3}")
        if(NOT IS_ABSOLUTE "${path}")
            set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
        endif()
        list(APPEND deps "${path}")
        list(APPEND args "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}=${path}")
    endforeach()
    add_custom_command(OUTPUT "${out}"
        COMMAND ${compiler} "${out}" ${args}
        DEPENDS ${compiler} ${deps}
        COMMENT "Embedding resources of ${target}"
        VERBATIM)
    add_library(${target} OBJECT "${out}")
    target_link_libraries(${target} PUBLIC ${graphics})
endfunction()
