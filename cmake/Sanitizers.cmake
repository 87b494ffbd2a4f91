# FIELD_SANITIZE: a comma-separated list for -fsanitize (e.g. address,undefined). The
# whole tree is built with it, so that the libraries the host loads are checked too.
set(FIELD_SANITIZE "" CACHE STRING "sanitizers to build with, e.g. address,undefined")
if(FIELD_SANITIZE)
  set(sanitize_flags -fsanitize=${FIELD_SANITIZE} -fno-omit-frame-pointer)
  if(FIELD_SANITIZE MATCHES "undefined")
    # Not part of "undefined": a double out of an integer's range converted to it.
    list(APPEND sanitize_flags -fsanitize=float-cast-overflow -fno-sanitize-recover=all)
  endif()
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  add_compile_definitions(FIELD_SANITIZE="${FIELD_SANITIZE}")
endif()

# FIELD_FUZZ (clang only): every library gets libFuzzer's coverage hooks, and the fuzz
# targets (target fuzz_targets) become libFuzzer programs.
option(FIELD_FUZZ "build the fuzz targets for libFuzzer" OFF)
if(FIELD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FIELD_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(fuzz_targets)
endif()
