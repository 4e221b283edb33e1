# orv_add_test(<name> LABELS <label>... SOURCES ... [LIBS ...] [ONE_PROCESS])
#
# One GoogleTest executable, registered with CTest test by test and labelled (unit, gui, office,
# octave, integration, slow). Tests run against the program folder in build/dist. ONE_PROCESS
# registers the whole program as one CTest test, so that its tests share what is costly to set
# up in one process (a spreadsheet server, for instance).
function(orv_add_test name)
  cmake_parse_arguments(T "ONE_PROCESS" "" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE orv_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${ORV_DIST_DIR}/lib")
  set(environment "QT_QPA_PLATFORM=offscreen;ORV_DIST_DIR=${ORV_DIST_DIR}")
  if(T_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${environment}")
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${environment}")
endfunction()
