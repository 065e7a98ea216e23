# wy_add_resources(<target> NAME=TYPE=PATH...): an OBJECT library of built-in resources.
# Linking it into an executable or test keeps every registration (objects are linked whole).
# Inside this project it runs the rescomp it builds; from the installed package, the installed one.
# A form description (RCDATA of text that begins with its root object) must be named after its
# root's class in upper case, as ReadComponentResource looks it up: another name stops the
# configuration with the line to write instead.

# The class the root object of a description names ("object HelloDialog: THelloDialog"), or ""
# when the file does not begin with an object.
function(wy_description_class path out)
    set(class "")
    file(STRINGS "${path}" lines LIMIT_COUNT 20 LIMIT_INPUT 4096)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*$")
            continue()
        endif()
        if(line MATCHES "^[ \t]*([Oo][Bb][Jj][Ee][Cc][Tt]|[Ii][Nn][Hh][Ee][Rr][Ii][Tt][Ee][Dd]|[Ii][Nn][Ll][Ii][Nn][Ee])[ \t]+([A-Za-z_][A-Za-z0-9_]*[ \t]*:[ \t]*)?([A-Za-z_][A-Za-z0-9_]*)")
            set(class "${CMAKE_MATCH_3}")
        endif()
        break()
    endforeach()
    set(${out} "${class}" PARENT_SCOPE)
endfunction()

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
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "wy_add_resources(${target}): ${entry}: there is no file ${path}")
        endif()
        string(TOUPPER "${CMAKE_MATCH_2}" type)
        string(TOUPPER "${CMAKE_MATCH_1}" name)
        if(type STREQUAL "RCDATA")
            set(entry_name "${CMAKE_MATCH_1}")
            set(entry_type "${CMAKE_MATCH_2}")
            wy_description_class("${path}" class)
            string(TOUPPER "${class}" expected)
            if(class AND NOT name STREQUAL expected)
                get_filename_component(file_name "${path}" NAME)
                message(FATAL_ERROR "wy_add_resources(${target}): ${file_name} describes class ${class}, which "
                    "ReadComponentResource looks up as ${expected}, not ${entry_name}: write ${expected}=${entry_type}=${CMAKE_MATCH_3}")
            endif()
            # The name was read from the file: a change of the class asks again.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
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
