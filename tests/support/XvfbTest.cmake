include_guard(GLOBAL)

# tovel_add_xvfb_test(NAME SOURCES ... LIBRARIES ...): a Qt Test executable
# like tovel_add_test's, for tests that need a platform plugin with desktop
# services, which offscreen lacks. It runs on xcb in an X server of its own.
function(tovel_add_xvfb_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  tovel_qt_target(${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/with-xvfb $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LC_ALL=C.UTF-8;${ARG_ENVIRONMENT}"
    LABELS "xvfb;${ARG_LABELS}"
    TIMEOUT 120)
endfunction()
