# Applies ZARIMO_SANITIZE to everything built after this point.
if(ZARIMO_SANITIZE)
  add_compile_options(-fsanitize=${ZARIMO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZARIMO_SANITIZE})
endif()
# Fuzz builds instrument every library for coverage (the fuzz targets add the fuzzer
# main themselves); without this libFuzzer sees only the target's own file.
if(ZARIMO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# Sanitizer builds check the game's assertions (engine/base/assert.h) even when optimised.
if(ZARIMO_SANITIZE OR ZARIMO_FUZZ)
  add_compile_definitions(ZARIMO_ASSERTS=1)
endif()
