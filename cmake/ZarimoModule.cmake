# zarimo_module(NAME DIR [DEPS ...]): one library per source folder. Every .cpp in DIR
# (not recursive) is compiled; a folder without sources yet gives an interface library
# so that dependants link either way. Sources matching ZARIMO_EXCLUDE_SOURCES (a regular
# expression, set by builds that lack a library) are left out.
function(zarimo_module name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(ZARIMO_EXCLUDE_SOURCES)
    list(FILTER _srcs EXCLUDE REGEX "${ZARIMO_EXCLUDE_SOURCES}")
  endif()
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    zarimo_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# zarimo_test(NAME [LIBS ...]): one test program from every .cpp of the calling folder,
# with each GoogleTest case registered in CTest. A folder whose cases run long (the asset
# generator's, which run the speech synthesiser) sets ZARIMO_TEST_TIMEOUT first.
function(zarimo_test name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()  # a test folder still empty
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZARIMO_ASSET_DIR="${ZARIMO_ASSET_DIR}" ZARIMO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  zarimo_warnings(${name})
  set(_timeout 300)
  if(ZARIMO_TEST_TIMEOUT)
    set(_timeout ${ZARIMO_TEST_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "ZARIMO_ASSET_DIR=${ZARIMO_ASSET_DIR}" TIMEOUT ${_timeout})
  # Tests read the generated assets: build them first.
  if(TARGET zarimo_assets)
    add_dependencies(${name} zarimo_assets)
  endif()
endfunction()
