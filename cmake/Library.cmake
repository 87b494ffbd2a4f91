# field_sources(<var> <dirs...>): every .cpp of the folders.
function(field_sources var)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# field_library(NAME <target> [STATIC] DIRS <source dirs...> [FILES <sources...>] [EXCLUDE <sources...>]
#               [INCLUDE <include dirs...>] [LINK <libs...>])
# One shared library from every .cpp of the given folders and the FILES named, without those
# that EXCLUDE names (sources that another library of the same folder holds); STATIC makes a
# static library of position-independent code, for shared code that deliverables carry
# compiled in. Where FIELD_BIND_LOCALLY is set (the platform's libraries), a shared library's
# calls of its own functions bind to them when it is linked.
function(field_library)
  cmake_parse_arguments(FL "STATIC" "NAME" "DIRS;FILES;EXCLUDE;INCLUDE;LINK" ${ARGN})
  field_sources(sources ${FL_DIRS})
  list(APPEND sources ${FL_FILES})
  if(FL_EXCLUDE)
    list(REMOVE_ITEM sources ${FL_EXCLUDE})
  endif()
  if(NOT sources)
    # A library whose sources have not been written yet still lends its headers.
    add_library(${FL_NAME} INTERFACE)
    target_include_directories(${FL_NAME} INTERFACE ${FL_INCLUDE})
    target_link_libraries(${FL_NAME} INTERFACE ${FL_LINK})
    return()
  endif()
  if(FL_STATIC)
    add_library(${FL_NAME} STATIC ${sources})
    set_target_properties(${FL_NAME} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  else()
    add_library(${FL_NAME} SHARED ${sources})
    if(FIELD_BIND_LOCALLY)
      # Calls inside the library go straight to its own functions instead of through its
      # symbol table and the procedure linkage table: nothing outside replaces them.
      target_link_options(${FL_NAME} PRIVATE -Wl,-Bsymbolic-functions)
    endif()
  endif()
  field_warnings(${FL_NAME})
  target_include_directories(${FL_NAME} PUBLIC ${FL_INCLUDE})
  target_link_libraries(${FL_NAME} PUBLIC ${FL_LINK})
endfunction()

# field_deliverable(NAME <target> CARRIES <static libraries...> [LINK <libs...>])
# A shared library made of static libraries compiled in whole (a deliverable whose own
# sources are still to come).
function(field_deliverable)
  cmake_parse_arguments(FD "" "NAME" "CARRIES;LINK" ${ARGN})
  set(objects)
  foreach(carried ${FD_CARRIES})
    list(APPEND objects $<TARGET_OBJECTS:${carried}>)
  endforeach()
  add_library(${FD_NAME} SHARED ${objects})
  target_link_libraries(${FD_NAME} PUBLIC ${FD_CARRIES} ${FD_LINK})
endfunction()

# field_test(NAME <exe> DIRS <test dirs...> LINK <libs...>)
# One GoogleTest executable; each test case is registered with CTest.
function(field_test)
  cmake_parse_arguments(FT "" "NAME" "DIRS;LINK" ${ARGN})
  field_sources(sources ${FT_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${FT_NAME} ${sources})
  field_warnings(${FT_NAME})
  target_link_libraries(${FT_NAME} PRIVATE ${FT_LINK} GTest::gtest GTest::gmock GTest::gtest_main
    nlohmann_json::nlohmann_json)
  target_compile_definitions(${FT_NAME} PRIVATE
    FIELD_TEXT_DIR="${FIELD_TEXT_DIR}" FIELD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    FIELD_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${FT_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# field_bench(NAME <exe> DIRS <dirs...> LINK <libs...>)
function(field_bench)
  cmake_parse_arguments(FB "" "NAME" "DIRS;LINK" ${ARGN})
  field_sources(sources ${FB_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${FB_NAME} ${sources})
  field_warnings(${FB_NAME})
  target_link_libraries(${FB_NAME} PRIVATE ${FB_LINK} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${FB_NAME} PRIVATE FIELD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" FIELD_TEXT_DIR="${FIELD_TEXT_DIR}")
  set_property(GLOBAL APPEND PROPERTY FIELD_BENCHMARKS ${FB_NAME})
endfunction()

# field_fuzz(NAME <name> SOURCES <files...> [INCLUDE <dirs...>] LINK <libs...>)
# A fuzz target: its sources define LLVMFuzzerTestOneInput. With FIELD_FUZZ (clang) it is
# a libFuzzer program for ./run fuzz; in every other build it replays fuzz/corpus/<name>
# and fuzz/regressions/<name> (each input that once made it fail) as the test
# FuzzRegression.<name>.
function(field_fuzz)
  cmake_parse_arguments(FZ "" "NAME" "SOURCES;INCLUDE;LINK" ${ARGN})
  set(target fuzz_${FZ_NAME})
  add_executable(${target} ${FZ_SOURCES})
  field_warnings(${target})
  target_include_directories(${target} PRIVATE ${FZ_INCLUDE})
  target_link_libraries(${target} PRIVATE ${FZ_LINK})
  if(FIELD_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${target})
  else()
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    add_test(NAME FuzzRegression.${FZ_NAME} COMMAND ${target} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${FZ_NAME}
             ${CMAKE_SOURCE_DIR}/fuzz/regressions/${FZ_NAME})
  endif()
endfunction()
