# The browser build (emcmake; scripts/web.sh): libcurl is left out (the web host
# answers every request with "no network"), everything else is the native code.
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
set(ZARIMO_EXCLUDE_SOURCES "/curl_[^/]*\\.cpp$")
if(ZARIMO_BUILD_DESKTOP OR ZARIMO_BUILD_ASSETS OR ZARIMO_BUILD_BENCH)
  message(FATAL_ERROR "the web build takes -DZARIMO_BUILD_DESKTOP=OFF -DZARIMO_BUILD_ASSETS=OFF "
                      "-DZARIMO_BUILD_BENCH=OFF -DZARIMO_BUILD_JNI=OFF (scripts/web.sh passes them)")
endif()
option(ZARIMO_BUILD_WEB_HOST "Build the web host (the page's engine.js and engine.wasm)" ON)
# The engine's unit tests run under node, reading the native build's files directly.
if(ZARIMO_BUILD_TESTS)
  # Node's own fetch would take the program's .wasm path for a URL.
  set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
  add_link_options("SHELL:-s ENVIRONMENT=node" "SHELL:-s NODERAWFS=1"
                   "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s EXIT_RUNTIME=1")
endif()
