# zarimo_warnings(target): the project's warning set, fatal when ZARIMO_WERROR is on.
function(zarimo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  if(ZARIMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
