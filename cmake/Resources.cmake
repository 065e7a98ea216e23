# wy_add_resources(<target> NAME=TYPE=PATH...): an OBJECT library of built-in resources.
# Linking it into an executable or test keeps every registration (objects are linked whole).
function(wy_add_resources target)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    set(deps)
    set(args)
    foreach(entry IN LISTS ARGN)
        string(REGEX MATCH "^([^=]+)=([^=]+)=(.+)$" _ "${entry}")
        set(path "${CMAKE_MATCH_3}")
        if(NOT IS_ABSOLUTE "${path}")
            set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
        endif()
        list(APPEND deps "${path}")
        list(APPEND args "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}=${path}")
    endforeach()
    add_custom_command(OUTPUT "${out}"
        COMMAND rescomp "${out}" ${args}
        DEPENDS rescomp ${deps}
        COMMENT "Embedding resources of ${target}"
        VERBATIM)
    add_library(${target} OBJECT "${out}")
    target_link_libraries(${target} PUBLIC wy_graphics)
endfunction()
