# Warnings on for everything of ours; the build stays free of them.
function(field_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
