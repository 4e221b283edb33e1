# Compiler, linker and cache settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# ccache with the source root as base directory, so that a fresh clone elsewhere on the same
# machine reuses the objects of an earlier build.
find_program(ORV_CCACHE ccache)
if(ORV_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,time_macros
      ${ORV_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

add_compile_options(-Wall -Wextra)
# Debug information is kept small: enough for backtraces, cheap to compile and link.
string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
add_link_options(-Wl,--as-needed)

# ORV_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# tree of its own (`make sanitize` uses build-san). The undefined-behaviour group leaves out the
# check of a floating-point value converted to an integer that cannot hold it, the fault a number
# read from a damaged file or a value near the ends of the double range most often makes: it is
# added by name. Frame pointers keep the reports' stacks whole;
# ORV_SANITIZE is also defined for the code, so that a test that cannot run under the sanitizers
# (one that limits the address space, which the sanitizers' shadow memory fills) skips itself.
option(ORV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_compile_definitions(ORV_SANITIZE)
endif()

# orv_without_sanitizers(target): builds a target without the sanitizers in a sanitized build, for
# a program that stands in for an outside one and ends by a signal on purpose (the sanitizer would
# catch the signal, report it and end with another status).
function(orv_without_sanitizers target)
  if(ORV_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# Every module of the program finds the shared libraries in dist/lib.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_SKIP_BUILD_RPATH OFF)

# orv_add_shared_library(name sources...): one of the program's shared libraries in dist/lib.
# Its sources are the .cpp files of the calling folder unless listed.
function(orv_add_shared_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ORV_DIST_DIR}/lib
    BUILD_RPATH "$ORIGIN"
    CXX_VISIBILITY_PRESET default)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()
