# Sanitizer builds. scripts/test builds the whole tree a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer (TOVEL_SANITIZE), and the
# fee core a third time with clang and libFuzzer (TOVEL_FUZZ). Like the
# warnings, the flags go on each of our targets through tovel_warnings, never
# into CMAKE_CXX_FLAGS, so Qt's generated code and the toolkit keep theirs.
option(TOVEL_SANITIZE "Build our targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TOVEL_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only; implies TOVEL_SANITIZE)" OFF)

function(tovel_sanitize target)
  if(NOT TOVEL_SANITIZE AND NOT TOVEL_FUZZ)
    return()
  endif()
  # A finding ends the program at once, so that no test can pass over it.
  target_compile_options(${target} PRIVATE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Public, so that whatever links one of our libraries links the runtimes.
  target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  if(TOVEL_FUZZ)
    # Coverage for libFuzzer to steer by; only the fuzzers link libFuzzer.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

if(TOVEL_SANITIZE OR TOVEL_FUZZ)
  # The sanitizers' settings for every test, however ctest is started: ctest
  # reads this file before it runs any test, and the tests inherit its
  # environment.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
    TEST_INCLUDE_FILES ${CMAKE_CURRENT_LIST_DIR}/SanitizerEnvironment.cmake)
endif()
