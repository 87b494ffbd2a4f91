# Warnings on for everything of ours; the build stays free of them. FIELD_WERROR (CI builds
# with it) makes a warning in our own sources fail the build. The headers of other projects
# come from imported targets or the compiler's own folders, both system headers, whose
# warnings the compiler keeps to itself: they cannot fail it.
option(FIELD_WERROR "a warning in the project's own sources fails the build" OFF)
function(field_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter $<$<BOOL:${FIELD_WERROR}>:-Werror>)
endfunction()

# Libraries must really unload when the host closes them, so that their unload handlers
# run then: a "unique" symbol (GCC's binding for some inline statics) would pin a library,
# and every library bound to it, in memory until the process ends.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-gnu-unique)
endif()
