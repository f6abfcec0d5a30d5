# zarimo_warnings(target): the project's warning set, fatal when ZARIMO_WERROR is on.
function(zarimo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wno-missing-field-initializers)
  if(ZARIMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
