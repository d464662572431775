# The fuzzer's coverage counters (CLIENT_FUZZ) guide a fuzz target through the code it runs, so
# only the fuzz targets and the libraries they link, directly or not, are compiled with them.
# Elsewhere (the client's other libraries, the tools, the tests and their support, the benchmarks)
# nothing reads them, and they cost about a quarter of an unoptimised test program's compile and
# a tenth of an optimised library's. The sanitizer stays named on every compile, as the
# precompiled headers are made with it; only its instrumentation is turned off.
include(${CMAKE_CURRENT_LIST_DIR}/BuildTargets.cmake)
set(CLIENT_FUZZ_COVERAGE inline-8bit-counters,indirect-calls,trace-cmp,pc-table,stack-depth)

# The targets compiled in <dir> and its subdirectories.
function(client_targets_below dir result)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    client_targets_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(client_scope_fuzz_coverage)
  get_property(fuzzers GLOBAL PROPERTY CLIENT_FUZZ_TARGETS)
  client_link_closure("${fuzzers}" covered)
  client_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(target IN_LIST covered OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    target_compile_options(${target} PRIVATE -fno-sanitize-coverage=${CLIENT_FUZZ_COVERAGE})
  endforeach()
endfunction()
# After the precompiled headers are given (cmake/Precompiled.cmake): a target's options of its own
# would keep it from sharing one.
if(CLIENT_FUZZ)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL client_scope_fuzz_coverage)
endif()
