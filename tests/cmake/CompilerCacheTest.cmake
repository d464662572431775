# The compiler cache's settings (cmake/CompilerCache.cmake), tried on two clones of a small tree in
# different folders sharing one cache: the first is built as the scripts build, the second by a plain
# `cmake --build` under another locale with none of the cache's variables set, and the second must
# hit every object the first made, with and without the precompiled headers' settings (depend mode).
# cmake -DSOURCE_ROOT=<checkout> -DWORK_DIR=<scratch dir> -DCOMPILER=<c++> -P CompilerCacheTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(ccache ccache REQUIRED)

set(failures 0)
set(sources one two three)

# write_clone(<dir>): the small tree, its sources including a header of their own.
function(write_clone dir)
  file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(probe CXX)\n"
       "include(${SOURCE_ROOT}/cmake/CompilerCache.cmake)\n"
       "add_library(probe STATIC src/one.cpp src/two.cpp src/three.cpp)\n"
       "target_include_directories(probe PRIVATE include)\n")
  file(WRITE ${dir}/include/probe.h "inline int probe(int v) { return v * 2; }\n")
  foreach(source ${sources})
    file(WRITE ${dir}/src/${source}.cpp "#include \"probe.h\"\nint ${source}() { return probe(__LINE__); }\n")
  endforeach()
endfunction()

# build(<dir> <pch> <hits variable> <misses variable> <env...>): configures and builds <dir> with an
# empty set of counters in the cache of its round, in the environment <env> adds; the counters after.
function(build dir pch hits misses)
  set(cache ${WORK_DIR}/pch-${pch}/cache)
  set(env ${CMAKE_COMMAND} -E env --unset=CCACHE_DISABLE CCACHE_DIR=${cache} ${ARGN})
  execute_process(COMMAND ${env} ${ccache} --zero-stats OUTPUT_QUIET)
  execute_process(COMMAND ${env} ${CMAKE_COMMAND} -G Ninja -S ${dir} -B ${dir}/build
                          -DCMAKE_CXX_COMPILER=${COMPILER} -DCLIENT_PCH=${pch}
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(status EQUAL 0)
    execute_process(COMMAND ${env} ${CMAKE_COMMAND} --build ${dir}/build RESULT_VARIABLE status OUTPUT_QUIET)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${dir} did not build")
  endif()
  execute_process(COMMAND ${env} ${ccache} --print-stats OUTPUT_VARIABLE stats)
  # A source written in the second its compile starts is looked up by its preprocessed text.
  string(REGEX MATCH "\ndirect_cache_hit\t([0-9]+)" found "\n${stats}")
  set(direct ${CMAKE_MATCH_1})
  string(REGEX MATCH "\npreprocessed_cache_hit\t([0-9]+)" found "\n${stats}")
  math(EXPR found "${direct} + ${CMAKE_MATCH_1}")
  set(${hits} ${found} PARENT_SCOPE)
  string(REGEX MATCH "\ncache_miss\t([0-9]+)" found "\n${stats}")
  set(${misses} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
list(LENGTH sources count)
foreach(pch ON OFF)
  set(first ${WORK_DIR}/pch-${pch}/first)
  set(second ${WORK_DIR}/pch-${pch}/elsewhere/second)
  write_clone(${first})
  write_clone(${second})
  build(${first} ${pch} hits misses LANG=C.UTF-8)
  if(NOT misses EQUAL count)
    message(SEND_ERROR "CLIENT_PCH=${pch}: the first clone missed ${misses} of ${count} objects in an empty cache")
    math(EXPR failures "${failures} + 1")
  endif()
  build(${second} ${pch} hits misses --unset=CCACHE_BASEDIR --unset=CCACHE_NOHASHDIR LC_ALL=C LANG=C)
  if(NOT hits EQUAL count OR NOT misses EQUAL 0)
    message(SEND_ERROR "CLIENT_PCH=${pch}: the second clone hit ${hits} and missed ${misses} of ${count} objects")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failures")
endif()
