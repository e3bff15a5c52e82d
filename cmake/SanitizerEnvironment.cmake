# Read by ctest in sanitizer builds (see Sanitizers.cmake) before the tests run.
# halt_on_error makes any finding fail the test that hit it, at once;
# the suppressions cover leaks inside the toolkit only, each with its reason.
set(ENV{ASAN_OPTIONS} "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
