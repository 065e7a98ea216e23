# wy_add_form(<target> <FORM.dfm>... [FINDINGS_AS_WARNINGS]): the form classes of a program from
# their descriptions. For each description it
#   - embeds it as the RCDATA resource of its root's class in upper case (ReadComponentResource),
#   - writes <stem>.form.h into the build tree with `wyform header` whenever it changes: the
#     class with one field per named component and one method per bound handler, registered;
#     the target includes it by that name and defines the handlers (a header that comes out the
#     same is left alone, so that moving a control recompiles nothing),
#   - checks it with `wyform check` first: a reading error or a finding fails the build as
#     FORM:LINE: error: ...; FINDINGS_AS_WARNINGS (or WY_FORM_FINDINGS_AS_WARNINGS=ON) turns
#     findings into warnings that let the build go on.
# Inside this project it runs the wyform it builds; from the installed package, the installed one.
option(WY_FORM_FINDINGS_AS_WARNINGS "wy_add_form: findings of wyform check are warnings, not errors" OFF)

function(wy_add_form target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FINDINGS_AS_WARNINGS" "" "")
    if(TARGET WyButtons::wyform)
        set(wyform WyButtons::wyform)
    else()
        set(wyform wyform)
    endif()
    set(severity error)
    if(arg_FINDINGS_AS_WARNINGS OR WY_FORM_FINDINGS_AS_WARNINGS)
        set(severity warning)
    endif()
    if(NOT arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "wy_add_form(${target}): name at least one form description")
    endif()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/wy_forms/${target}")
    foreach(form IN LISTS arg_UNPARSED_ARGUMENTS)
        set(path "${form}")
        if(NOT IS_ABSOLUTE "${path}")
            set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "wy_add_form(${target}): there is no file ${path}")
        endif()
        wy_description_class("${path}" class)
        if(NOT class)
            message(FATAL_ERROR "wy_add_form(${target}): ${form} does not begin with an object (object Name: TClassName)")
        endif()
        string(TOUPPER "${class}" resource)
        get_filename_component(stem "${path}" NAME_WE)
        set(header "${dir}/${stem}.form.h")
        # One header per stem: two descriptions of one name would write the same file.
        get_property(stems TARGET ${target} PROPERTY WY_FORM_STEMS)
        if(stem IN_LIST stems)
            message(FATAL_ERROR "wy_add_form(${target}): a second description named ${stem}.dfm (${form}); "
                "both would be ${stem}.form.h")
        endif()
        set_property(TARGET ${target} APPEND PROPERTY WY_FORM_STEMS "${stem}")
        add_custom_command(OUTPUT "${header}"
            COMMAND ${wyform} check "${path}" --findings ${severity}
            COMMAND ${wyform} header "${path}" -o "${header}"
            DEPENDS "${path}" ${wyform}
            COMMENT "Checking ${stem}.dfm and writing ${stem}.form.h"
            VERBATIM)
        target_sources(${target} PRIVATE "${header}")
        string(MAKE_C_IDENTIFIER "${target}_${stem}_form" resources)
        wy_add_resources(${resources} "${resource}=RCDATA=${path}")
        target_link_libraries(${target} PRIVATE ${resources})
    endforeach()
    target_include_directories(${target} PRIVATE "${dir}")
endfunction()
