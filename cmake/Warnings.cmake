# Warnings on for everything of ours; the build stays free of them.
function(field_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Libraries must really unload when the host closes them, so that their unload handlers
# run then: a "unique" symbol (GCC's binding for some inline statics) would pin a library,
# and every library bound to it, in memory until the process ends.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-gnu-unique)
endif()
