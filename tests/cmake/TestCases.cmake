# The GoogleTest cases of a test program as CTest tests, listed when the program is built.
# - By default each case is a test of its own, run in a process of its own: `ctest -R <case>` runs
#   one case, as before.
# - Under the configuration "whole" (`ctest -C whole`, as scripts/test runs the suite) a program
#   is run as SHARDS processes instead (1 by default), each running its share of the cases one
#   after another, as a person running the program would. Each shard writes its cases' results to
#   <tests tree>/results/<program>-<shard>.xml and the program's case list stands in
#   <tests tree>/cases/<program>.txt, from which scripts/test reports every case and its result.
#   A process start costs a sanitized test program about a fifth of a second of a core (its
#   shared libraries' relocations, the sanitizers' start and the leak check at exit); a shard pays
#   it once for all its cases.
# - The cases whose full names match the regular expression APART run under "whole" each in a
#   shard of its own: a case as long as a shard of the rest would make its shard twice as long. Such a shard costs APART_COST (default: the program's COST), and the
#   SHARDS shards share the other cases.
# TIMEOUT, COST and ENVIRONMENT are each case's; a shard's are its cases' sum (its time capped at
# half an hour).
# client_test_cases(<program> [SHARDS <n>] [APART <regex> [APART_COST <n>]] [TIMEOUT <s>] [COST <n>]
#                   [ENVIRONMENT <var=value>])
set(CLIENT_TEST_CASES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestCases.cmake)

function(client_test_cases name)
  cmake_parse_arguments(C "" "SHARDS;APART;APART_COST;TIMEOUT;COST;ENVIRONMENT" "" ${ARGN})
  if(NOT C_SHARDS)
    set(C_SHARDS 1)
  endif()
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_cases.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DTESTS_FILE=${tests_file}
            -DTREE=${CMAKE_CURRENT_BINARY_DIR} -DSHARDS=${C_SHARDS} -DAPART=${C_APART} -DAPART_COST=${C_APART_COST}
            -DTIMEOUT=${C_TIMEOUT} -DCOST=${C_COST} -DENVIRONMENT=${C_ENVIRONMENT} -P ${CLIENT_TEST_CASES_SCRIPT}
    BYPRODUCTS ${tests_file} VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\n"
    "else()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
