# The installed package WyButtons: headers under include/wybuttons, the static libraries, the
# pack's resources, wyform and rescomp, and a CMake config with WyButtons::WyButtons.

# Every library a consumer may link. A new library is one more name here; its export name is
# its target name without the wy_ prefix (wy_pack: WyButtons::pack).
set(wy_installed_libraries wy_core wy_graphics wy_controls wy_stdctrls wy_forms wy_streaming wy_headless wy_painter wy_pack
    wy_backends)
if(TARGET wy_sdl2)
    list(APPEND wy_installed_libraries wy_sdl2)
endif()
if(TARGET wy_atk)
    list(APPEND wy_installed_libraries wy_atk)
endif()

# Resource registrations are static objects that nothing references: linked as an ordinary
# archive the linker would drop them, so consumers link this one whole.
add_library(wy_pack_resources_archive STATIC $<TARGET_OBJECTS:wy_pack_resources>)
target_link_libraries(wy_pack_resources_archive PUBLIC wy_graphics)
set_target_properties(wy_pack_resources_archive PROPERTIES OUTPUT_NAME wy_pack_resources EXPORT_NAME pack_resources)

# wybuttons.h: the whole public interface in one include, at the root of the include tree. It is
# made from the layers' headers at configure time, so that a new unit is in it the day it lands;
# the SDL2 back-end's and the accessibility bridge's own headers stay out (they include SDL and
# ATK, which nothing above them does).
file(GLOB_RECURSE wy_public_headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
    "${PROJECT_SOURCE_DIR}/platform/*.h" "${PROJECT_SOURCE_DIR}/pack/*.h")
list(FILTER wy_public_headers EXCLUDE REGEX "^platform/backends/(sdl2|atk)/")
list(SORT wy_public_headers)
set(wy_umbrella "// wybuttons.h: every public header of WyButtons, the pack and its platform layer.\n")
string(APPEND wy_umbrella "// Made by the build from the installed headers; include this one, or single units.\n#pragma once\n\n")
foreach(header IN LISTS wy_public_headers)
    string(APPEND wy_umbrella "#include \"${header}\"\n")
endforeach()
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/include/wybuttons.h" CONTENT "${wy_umbrella}" @ONLY)

# What a program of the pack links: the pack, reading form descriptions, both back-ends and
# the pack's own bitmaps.
add_library(wy_all INTERFACE)
target_include_directories(wy_all INTERFACE "$<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>")
target_compile_features(wy_all INTERFACE cxx_std_20)
# The export does not rename targets inside $<LINK_LIBRARY>, so the installed name is spelled out.
target_link_libraries(wy_all INTERFACE wy_pack wy_streaming wy_backends
    "$<BUILD_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,wy_pack_resources_archive>>"
    "$<INSTALL_INTERFACE:$<LINK_LIBRARY:WHOLE_ARCHIVE,WyButtons::pack_resources>>")
set_target_properties(wy_all PROPERTIES EXPORT_NAME WyButtons)
add_library(WyButtons::WyButtons ALIAS wy_all)

foreach(lib IN LISTS wy_installed_libraries)
    string(REGEX REPLACE "^wy_" "" short "${lib}")
    set_target_properties(${lib} PROPERTIES EXPORT_NAME ${short})
endforeach()
set_target_properties(rescomp PROPERTIES EXPORT_NAME rescomp)

set(wy_config_dir "${CMAKE_INSTALL_LIBDIR}/cmake/WyButtons")

install(TARGETS ${wy_installed_libraries} wy_pack_resources_archive wy_all EXPORT WyButtonsTargets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
install(TARGETS rescomp EXPORT WyButtonsTargets RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/wybuttons")
if(TARGET wyform)
    # wy_add_form runs it as WyButtons::wyform.
    set_target_properties(wyform PROPERTIES EXPORT_NAME wyform)
    install(TARGETS wyform EXPORT WyButtonsTargets RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

set(wy_header_dirs platform/core platform/graphics platform/controls platform/stdctrls platform/forms platform/streaming
    platform/backends pack)
foreach(dir IN LISTS wy_header_dirs)
    get_filename_component(parent "${dir}" DIRECTORY)
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/${dir}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/wybuttons/${parent}"
        FILES_MATCHING PATTERN "*.h" PATTERN "resources" EXCLUDE)
endforeach()
install(FILES "${PROJECT_BINARY_DIR}/include/wybuttons.h" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/wybuttons")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/pack/resources/" DESTINATION "${CMAKE_INSTALL_DATADIR}/wybuttons/resources")

install(EXPORT WyButtonsTargets NAMESPACE WyButtons:: DESTINATION "${wy_config_dir}")

include(CMakePackageConfigHelpers)
if(TARGET wy_sdl2)
    set(WY_PACKAGE_HAS_SDL2 ON)
else()
    set(WY_PACKAGE_HAS_SDL2 OFF)
endif()
if(TARGET wy_atk)
    set(WY_PACKAGE_HAS_ATK ON)
else()
    set(WY_PACKAGE_HAS_ATK OFF)
endif()
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/WyButtonsConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/WyButtonsConfig.cmake" INSTALL_DESTINATION "${wy_config_dir}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/WyButtonsConfigVersion.cmake"
    VERSION "${PROJECT_VERSION}" COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/WyButtonsConfig.cmake" "${PROJECT_BINARY_DIR}/WyButtonsConfigVersion.cmake"
    "${PROJECT_SOURCE_DIR}/cmake/Resources.cmake" "${PROJECT_SOURCE_DIR}/cmake/Forms.cmake" DESTINATION "${wy_config_dir}")
