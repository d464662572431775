# The rule that feature libraries link downward only, tried on small trees: each case writes a tree
# with the project's own library helper, configures it and checks that the configuration stops
# exactly on the links not allowed, and that scripts/feature-links counts the same edges.
# cmake -DSOURCE_ROOT=<checkout> -DWORK_DIR=<scratch dir> -P FeatureLinkRuleTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)

# The libraries every case starts from: oskit at the bottom, common and the shared UI above it, and
# one feature, shop, on the shared UI.
set(base_libraries [=[
client_library(oskit oskit)
client_library(common Classes/common oskit)
client_library(sharedui Classes/sharedui common)
client_library(shop Classes/shop sharedui)
]=])

# try_case(<name> <libraries> <exceptions> <refused link or "">
#          <edge count> <edges beyond the exceptions> [<line the script prints>...])
function(try_case name libraries exceptions refused edges beyond)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree}/src/cmake)
  file(COPY_FILE ${SOURCE_ROOT}/cmake/ClientTargets.cmake ${tree}/src/cmake/ClientTargets.cmake)
  file(WRITE ${tree}/src/cmake/FeatureLinks.cmake
       "set(CLIENT_LOWER_LIBRARY_DIRS Classes/common Classes/sharedui)\n"
       "set(CLIENT_TOP_LIBRARY_DIRS Classes/app)\n"
       "set(CLIENT_FEATURE_LINK_EXCEPTIONS ${exceptions})\n")
  file(WRITE ${tree}/src/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.25)\nproject(fixture LANGUAGES NONE)\n"
       "include(cmake/ClientTargets.cmake)\n${base_libraries}${libraries}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree}/src -B ${tree}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "\n" " " flat "${output}")
  if(refused)
    if(result EQUAL 0 OR NOT flat MATCHES "A feature links.*  ${refused}( |$)")
      message(SEND_ERROR "${name}: the configuration should stop on ${refused}; it said:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(NOT result EQUAL 0)
    message(SEND_ERROR "${name}: the configuration should pass; it said:\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()

  execute_process(COMMAND python3 ${SOURCE_ROOT}/scripts/feature-links --edges --root ${tree}/src
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  set(expected "feature-to-feature link edges: ${edges}, beyond the named exceptions: ${beyond}" ${ARGN})
  foreach(line IN LISTS expected)
    string(FIND "${report}" "${line}\n" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${name}: the script should print \"${line}\"; it printed:\n${report}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

try_case(downward_only "client_library(arena Classes/arena sharedui common)\n" "" "" 0 0
         "features: 2, linking another feature: 0"
         "longest chain to oskit: 3 links: arena -> sharedui -> common -> oskit")
try_case(feature_on_feature "client_library(arena Classes/arena shop)\n" "" "arena -> shop" 1 1
         "arena -> shop (not allowed)")
try_case(private_link_later "client_library(arena Classes/arena common)\ntarget_link_libraries(arena INTERFACE shop)\n"
         "" "arena -> shop" 1 1)
try_case(named_exception "client_library(arena Classes/arena shop)\n" "arena>shop" "" 1 0 "arena -> shop")
try_case(exception_is_one_way "client_library(arena Classes/arena common)\ntarget_link_libraries(shop INTERFACE arena)\n"
         "arena>shop" "shop -> arena" 1 1)
try_case(lower_directory_is_whole_name "client_library(common_pages Classes/common_pages common)
client_library(arena Classes/arena common_pages)\n" "" "arena -> common_pages" 1 1)
try_case(library_inside_a_feature "client_library(clan Classes/clan common EXCLUDE page)
client_library(clanpage Classes/clan/page clan)\n" "" "clanpage -> clan" 1 1)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} checks failed")
endif()
