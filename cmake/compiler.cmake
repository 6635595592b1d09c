set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# A battle must come out the same on every machine, so formulas are evaluated exactly as they are written.
add_compile_options(-ffp-contract=off)

# GCC 12 sees overlapping copies in plain string concatenation (its bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()

if(VARNEL_WERROR)
  add_compile_options(-Werror)
endif()

if(VARNEL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(VARNEL_SANITIZE_THREAD)
  if(VARNEL_SANITIZE)
    message(FATAL_ERROR "VARNEL_SANITIZE_THREAD: the thread sanitizer cannot share a build with the address sanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  # Wherever the build or a test runs a program of ours, beside the suppressions of its own: a report ends it with
  # an error.
  set(VARNEL_TSAN_OPTIONS "halt_on_error=1 second_deadlock_stack=1 exitcode=66 atexit_sleep_ms=0")
endif()

if(VARNEL_FUZZ)
  # Tracing comparisons takes most of a game's time, in the loops over pixels, and says little about numbers in a text.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
