# orv_add_plugin(<target> FILE <Folder\Name.dll> SOURCES ... [LIBS ...] [RESOURCES <folder>])
#
# A plug-in is an ELF shared object loaded with dlopen under the file name the program uses
# ("Objetos/GridSheet.dll"). Only Dllfunc is exported; every other symbol stays hidden so that
# two plug-ins never bind to each other's code.
function(orv_add_plugin target)
  cmake_parse_arguments(P "" "FILE;RESOURCES" "SOURCES;LIBS" ${ARGN})
  if(NOT P_FILE)
    message(FATAL_ERROR "orv_add_plugin(${target}): FILE is required")
  endif()
  string(REPLACE "\\" "/" file "${P_FILE}")
  get_filename_component(folder "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME_WE)
  get_filename_component(ext "${file}" EXT)
  add_library(${target} MODULE ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME "${name}" SUFFIX "${ext}"
    LIBRARY_OUTPUT_DIRECTORY "${ORV_DIST_DIR}/${folder}"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/../lib" INSTALL_RPATH "$ORIGIN/../lib")
  # A plug-in whose classes a test casts to exports their type information in the sanitized build
  # (ORV_EXPORT_TYPEINFO, set by orv_test_uses_plugin_classes).
  set(map $<IF:$<BOOL:$<TARGET_PROPERTY:ORV_EXPORT_TYPEINFO>>,plugin-typeinfo.map,plugin.map>)
  target_link_options(${target} PRIVATE -Wl,--no-undefined
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/${map})
  if(P_RESOURCES)
    orv_add_resources(${target} ${P_RESOURCES})
  endif()
  # The program's own plug-ins (not the tests'), for the tests that need the whole program folder.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
  if(NOT in_tests EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY ORV_PROGRAM_PLUGINS ${target})
  endif()
endfunction()

# orv_add_resource_library(<target> FILE <Folder\Name.dll> RESOURCES <folder>)
# A library that carries only resources (texts, images, data).
function(orv_add_resource_library target)
  cmake_parse_arguments(P "" "FILE;RESOURCES" "" ${ARGN})
  orv_add_plugin(${target} FILE "${P_FILE}" RESOURCES "${P_RESOURCES}" LIBS platform)
endfunction()
