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
  set_property(GLOBAL APPEND PROPERTY CLIENT_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY CLIENT_LIBRARY_DIR_${name} ${dir})
endfunction()

# One GoogleTest executable per test directory; skipped while the directory holds no tests.
# A test sees the headers of the libraries it links, the shared support as "support/...", and the
# helpers beside it; the tests directory itself is not an include root, so no test helper can
# stand in for a header of the code under test.
# A program whose tests walk long roads through the client gives them more time than ctest's
# default with TIMEOUT, and says with COST that its tests are long: ctest starts the costliest
# first, so that a long test does not finish a parallel run alone.
# ENVIRONMENT sets one variable for its tests; DEPENDS names what they read that the build makes
# (the demo bundle). Each case is a CTest test of its own; run as
# scripts/test runs the suite, the program runs whole instead, in SHARDS processes, with the cases
# APART names each in a process of its own costing APART_COST (tests/cmake/TestCases.cmake).
# client_tests(<name> <dir> [EXCLUDE <subdirs...>] [TIMEOUT <seconds>] [COST <n>] [ENVIRONMENT <var=value>]
#              [SHARDS <n>] [APART <case regex> APART_COST <n>] [DEPENDS <targets...>] LIBS <libs...>)
function(client_tests name dir)
  cmake_parse_arguments(T "" "TIMEOUT;COST;ENVIRONMENT;SHARDS;APART;APART_COST" "EXCLUDE;LIBS;DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(excluded ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${CLIENT_TEST_PROGRAM_OPTIONS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_main)
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY CLIENT_TEST_PROGRAMS ${name})
  set(cases "")
  foreach(option TIMEOUT COST ENVIRONMENT SHARDS APART APART_COST)
    if(T_${option})
      list(APPEND cases ${option} ${T_${option}})
    endif()
  endforeach()
  client_test_cases(${name} ${cases})
endfunction()

# The feature libraries link downward only (cmake/FeatureLinks.cmake): once every list is read,
# a link from one feature library to another that is not a named exception stops the
# configuration, naming the link.
include(${CMAKE_CURRENT_LIST_DIR}/FeatureLinks.cmake)

function(client_is_feature dir result)
  set(feature FALSE)
  if(dir MATCHES "^Classes/")
    set(feature TRUE)
    foreach(below ${CLIENT_LOWER_LIBRARY_DIRS} ${CLIENT_TOP_LIBRARY_DIRS})
      if(dir STREQUAL below OR dir MATCHES "^${below}/")
        set(feature FALSE)
      endif()
    endforeach()
  endif()
  set(${result} ${feature} PARENT_SCOPE)
endfunction()

function(client_check_feature_links)
  get_property(libraries GLOBAL PROPERTY CLIENT_LIBRARIES)
  set(refused "")
  foreach(library ${libraries})
    get_property(dir GLOBAL PROPERTY CLIENT_LIBRARY_DIR_${library})
    client_is_feature(${dir} from_feature)
    if(NOT from_feature)
      continue()
    endif()
    get_target_property(linked ${library} LINK_LIBRARIES)
    get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
    foreach(other IN LISTS linked interface)
      if(NOT other OR NOT other IN_LIST libraries)
        continue()
      endif()
      get_property(other_dir GLOBAL PROPERTY CLIENT_LIBRARY_DIR_${other})
      client_is_feature(${other_dir} to_feature)
      if(to_feature AND NOT "${library}>${other}" IN_LIST CLIENT_FEATURE_LINK_EXCEPTIONS)
        list(APPEND refused "${library} -> ${other}")
      endif()
    endforeach()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n  " lines)
    message(FATAL_ERROR "A feature links another feature; open its pages through the scene manager's "
                        "navigation and move what several features share below them:\n  ${lines}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL client_check_feature_links)

# A feature's test program, declared in the feature's own CMake list with client_tests' arguments
# (its test sources under tests/): the tests directory makes the programs of every feature, in the
# order the features are added.
# client_feature_tests(<name> <dir> <client_tests options...>)
function(client_feature_tests name)
  set_property(GLOBAL APPEND PROPERTY CLIENT_FEATURE_TESTS ${name})
  set_property(GLOBAL PROPERTY CLIENT_FEATURE_TEST_ARGUMENTS_${name} ${ARGN})
endfunction()

# A feature's registration, from its own library: the function that puts its pages under their
# scene names with its dialog openers and hooks (void <function>(SceneManager&)), and the ones that
# put its receivers in the dispatcher's table (void <function>(MessageDispatcher&)). The app links
# every feature named so and calls the functions in the order the features are added.
# client_feature(<library> [SCENES <function>] [RECEIVERS <functions...>])
function(client_feature library)
  cmake_parse_arguments(F "" "SCENES" "RECEIVERS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY CLIENT_FEATURES ${library})
  if(F_SCENES)
    set_property(GLOBAL APPEND PROPERTY CLIENT_FEATURE_SCENES ${F_SCENES})
  endif()
  if(F_RECEIVERS)
    set_property(GLOBAL APPEND PROPERTY CLIENT_FEATURE_RECEIVERS ${F_RECEIVERS})
  endif()
endfunction()
