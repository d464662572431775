# One library per source directory: every .cpp below it. Its headers are found from its own
# directory, which is the only include root it gives its users; a header of another library comes
# through linking that library. Subdirectories that hold another subsystem's library are left out
# with EXCLUDE.
# client_library(<name> <dir> <libraries its headers need...> [PRIVATE <libraries only its sources use...>]
#                [EXCLUDE <subdirs...>])
function(client_library name dir)
  cmake_parse_arguments(L "" "" "PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  foreach(excluded ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${excluded}/")
  endforeach()
  if(sources)
    add_library(${name} ${sources})
    set(scope PUBLIC)
    if(L_PRIVATE)
      target_link_libraries(${name} PRIVATE ${L_PRIVATE})
    endif()
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
    if(L_PRIVATE)
      message(FATAL_ERROR "${name} has no sources to link ${L_PRIVATE} privately")
    endif()
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR}/${dir})
  if(L_UNPARSED_ARGUMENTS)
    target_link_libraries(${name} ${scope} ${L_UNPARSED_ARGUMENTS})
  endif()
  set(CLIENT_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test directory; skipped while the directory holds no tests.
# A test sees the headers of the libraries it links, the shared support as "support/...", and the
# helpers beside it; the tests directory itself is not an include root, so no test helper can
# stand in for a header of the code under test.
# A program whose tests walk long roads through the client gives them more time than ctest's
# default with TIMEOUT, and says with COST that its tests are long: ctest starts the costliest
# first, so that a long test does not finish a parallel run alone.
# ENVIRONMENT sets one variable for its tests.
# client_tests(<name> <dir> [EXCLUDE <subdirs...>] [TIMEOUT <seconds>] [COST <n>] [ENVIRONMENT <var=value>]
#              LIBS <libs...>)
function(client_tests name dir)
  cmake_parse_arguments(T "" "TIMEOUT;COST;ENVIRONMENT" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(excluded ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_main)
  set(properties "")
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_COST)
    list(APPEND properties COST ${T_COST})
  endif()
  if(T_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${T_ENVIRONMENT})
  endif()
  if(properties)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
