# orv_add_test(<name> LABELS <label>... SOURCES ... [LIBS ...] [PER_TEST])
#
# One GoogleTest executable, labelled (unit, gui, office, octave, integration, slow), run against
# the program folder in build/dist.
#
# By default the whole program is one CTest test, run as one process: most of a small test's time
# is the process start (loading Qt and the shared libraries), and the tests of one program can then
# share what is costly to set up (a spreadsheet or Octave server, see tests/support/SharedServer.h).
# Its tests must leave no process-wide state behind that another test of the program depends on.
#
# PER_TEST registers the program test by test, each test in its own process, for a program whose
# tests change process-wide state that cannot be put back, or whose tests each take seconds (they
# run other programs): apart they run in parallel, and the process start is small beside them.
set(ORV_TEST_LABELS unit gui office octave integration slow)

function(orv_add_test name)
  cmake_parse_arguments(T "PER_TEST" "" "LABELS;SOURCES;LIBS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orv_add_test(${name}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  foreach(label IN LISTS T_LABELS)
    if(NOT label IN_LIST ORV_TEST_LABELS)
      message(FATAL_ERROR "orv_add_test(${name}): unknown label ${label} (labels: ${ORV_TEST_LABELS})")
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE orv_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${ORV_DIST_DIR}/lib")
  set(environment "QT_QPA_PLATFORM=offscreen;ORV_DIST_DIR=${ORV_DIST_DIR}")
  if(T_PER_TEST)
    # Listing the tests starts the program; a sanitized one on a busy machine took more than the
    # default 5 s, which failed the whole run's discovery.
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${environment}")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${environment}")
endfunction()

# orv_test_uses_plugin_classes(<test> <plugin>...): the test casts to classes of these plug-ins
# (to reach a plug-in's window behind its contract). In the sanitized build the vptr check of such
# a cast reads the class's type information, which only the plug-in holds and its version script
# hides: there these plug-ins are compiled with default visibility and export their type
# information (and nothing else besides Dllfunc), and the test program links them by their full
# path, so each is loaded at start and the program's own dlopen of the same file gets the same
# library. The normal build changes nothing.
function(orv_test_uses_plugin_classes test)
  if(NOT ORV_SANITIZE)
    return()
  endif()
  foreach(plugin IN LISTS ARGN)
    set_target_properties(${plugin} PROPERTIES ORV_EXPORT_TYPEINFO ON
      CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    add_dependencies(${test} ${plugin})
    target_link_libraries(${test} PRIVATE "-Wl,$<TARGET_FILE:${plugin}>")
  endforeach()
endfunction()
