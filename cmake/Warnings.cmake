# Project-wide warning set; applied per target through quorvant_warnings().
function(quorvant_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter)
endfunction()
