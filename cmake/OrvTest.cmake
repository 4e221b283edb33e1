# orv_add_test(<name> LABELS <label>... SOURCES ... [LIBS ...])
#
# One GoogleTest executable, registered with CTest test by test and labelled (unit, gui, office,
# octave, integration, slow). Tests run against the program folder in build/dist.
function(orv_add_test name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE orv_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${ORV_DIST_DIR}/lib")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}"
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORV_DIST_DIR=${ORV_DIST_DIR}")
endfunction()
