# Lists a built test program's GoogleTest cases and writes the CTest script that runs them (see
# TestCases.cmake): one test per case, and under the configuration "whole" the program's shards
# unless SHARDS is 0.
# cmake -DPROGRAM=<file> -DNAME=<program> -DTESTS_FILE=<script> -DTREE=<tests tree> -DSHARDS=<n>
#       [-DTIMEOUT=<s>] [-DCOST=<n>] [-DENVIRONMENT=<var=value>] -P ListTestCases.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAM} --gtest_list_tests WORKING_DIRECTORY ${TREE} TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# "Suite." lines, each followed by its "  Case" lines; a parameterised one names its parameter
# after "  # ", which is not part of the name.
string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*\\.)$")
    set(suite ${CMAKE_MATCH_1})
  elseif(suite AND line MATCHES "^  ([^ ]+)$")
    list(APPEND cases "${suite}${CMAKE_MATCH_1}")
  endif()
endforeach()
list(LENGTH cases count)

set(case_properties "WORKING_DIRECTORY [==[${TREE}]==] SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
if(TIMEOUT)
  string(APPEND case_properties " TIMEOUT ${TIMEOUT}")
else()
  # A shard's time is its cases' at the time scripts/test gives each case.
  set(TIMEOUT 300)
endif()
if(COST)
  string(APPEND case_properties " COST ${COST}")
endif()
if(ENVIRONMENT)
  string(APPEND case_properties " ENVIRONMENT [==[${ENVIRONMENT}]==]")
endif()

set(each "")
foreach(case IN LISTS cases)
  string(APPEND each "  add_test([==[${case}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${case}]==])\n"
                     "  set_tests_properties([==[${case}]==] PROPERTIES ${case_properties})\n")
endforeach()

file(MAKE_DIRECTORY ${TREE}/cases)
list(JOIN cases "\n" case_lines)
if(SHARDS EQUAL 0 OR count EQUAL 0)
  file(WRITE ${TESTS_FILE} "${each}")
  file(REMOVE ${TREE}/cases/${NAME}.txt)
  return()
endif()
file(WRITE ${TREE}/cases/${NAME}.txt "${case_lines}\n")

# GoogleTest gives the shards the cases in turn, so each holds about count / SHARDS of them.
if(SHARDS GREATER count)
  set(SHARDS ${count})
endif()
math(EXPR per_shard "(${count} + ${SHARDS} - 1) / ${SHARDS}")
math(EXPR shard_timeout "${TIMEOUT} * ${per_shard}")
if(shard_timeout GREATER 1800)
  set(shard_timeout 1800)
endif()
set(whole "")
math(EXPR last "${SHARDS} - 1")
foreach(index RANGE ${last})
  math(EXPR shard "${index} + 1")
  set(test "${NAME}:${shard}/${SHARDS}")
  set(environment "GTEST_TOTAL_SHARDS=${SHARDS};GTEST_SHARD_INDEX=${index}")
  string(APPEND environment ";GTEST_OUTPUT=xml:${TREE}/results/${NAME}-${shard}.xml")
  if(ENVIRONMENT)
    string(APPEND environment ";${ENVIRONMENT}")
  endif()
  set(properties "WORKING_DIRECTORY [==[${TREE}]==] TIMEOUT ${shard_timeout} ENVIRONMENT [==[${environment}]==]")
  if(COST)
    math(EXPR shard_cost "${COST} * ${per_shard}")
    string(APPEND properties " COST ${shard_cost}")
  endif()
  string(APPEND whole "  add_test([==[${test}]==] [==[${PROGRAM}]==])\n"
                      "  set_tests_properties([==[${test}]==] PROPERTIES ${properties})\n")
endforeach()
file(WRITE ${TESTS_FILE}
  "if(CTEST_CONFIGURATION_TYPE MATCHES \"^[Ww][Hh][Oo][Ll][Ee]$\")\n${whole}else()\n${each}endif()\n")
