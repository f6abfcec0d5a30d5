# Applies ZARIMO_SANITIZE to everything built after this point.
if(ZARIMO_SANITIZE)
  add_compile_options(-fsanitize=${ZARIMO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZARIMO_SANITIZE})
endif()
