# orv_add_resources(<target> <folder>)
#
# Compiles the resources of resources/<folder>/ (or of an absolute folder) into <target>. The folder holds:
#   strings.txt        the string table: one "number=text" line per string (\n, \t, \\ escapes)
#   <kind>/<NAME.ext>  named resources of one kind ("bitmaps", "data", "icons"), looked up by the
#                      file name without its extension, ignoring letter case
# The files are embedded with the assembler's .incbin, so large data costs no compile time, and a
# generated registrar hands them to the platform layer when the library is loaded.
function(orv_add_resources target folder)
  if(IS_ABSOLUTE "${folder}")
    set(root ${folder})
  else()
    set(root ${CMAKE_SOURCE_DIR}/resources/${folder})
  endif()
  if(NOT IS_DIRECTORY ${root})
    message(FATAL_ERROR "orv_add_resources(${target}): no folder ${root}")
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT files)
  string(MAKE_C_IDENTIFIER "${target}" id)
  set(asm "")
  set(decls "")
  set(entries "")
  set(index 0)
  foreach(rel IN LISTS files)
    if(rel STREQUAL "strings.txt")
      set(kind "strings")
      set(name "")
    else()
      get_filename_component(kind "${rel}" DIRECTORY)
      get_filename_component(name "${rel}" NAME_WLE)
      if(kind STREQUAL "" OR kind MATCHES "/")
        message(FATAL_ERROR "resource ${folder}/${rel}: expected <kind>/<file>")
      endif()
    endif()
    set(sym "orvres_${id}_${index}")
    string(APPEND asm "${sym}:\\n    .incbin \\\"${root}/${rel}\\\"\\n${sym}_end:\\n")
    string(APPEND entries "  {\"${kind}\", \"${name}\", ${sym}, ${sym}_end},\n")
    string(APPEND decls "extern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char ${sym}[], ${sym}_end[];\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/resources/${target}_resources.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT [=[
// Generated from @root@: do not edit.
#include "platform/Resources.h"

asm("    .section .rodata.orvres,\"a\"\n    .balign 16\n"
    "@asm@"
    "    .previous\n");

@decls@
namespace {
const platform::ResourceEntry kEntries[] = {
@entries@  {nullptr, nullptr, nullptr, nullptr}};

// Registers this library's resources while it is loaded.
const platform::ResourceRegistration kRegistration(kEntries);
}  // namespace
]=])
  list(TRANSFORM files PREPEND "${root}/" OUTPUT_VARIABLE files_abs)
  set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS "${files_abs}")
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PRIVATE platform)
endfunction()
