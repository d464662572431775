# The typed notification post refuses, at compile time, a payload the notification table does not
# give its id: each case of NotificationPostProbe.cpp is a target of the tree that must fail to
# build, with the typed post's reason where it has one; the probe without a case is built with the
# tree and must build.
# cmake -DBUILD_DIR=<tree> -DCASES=<case:reason|...> -P NotificationPostTest.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" CASES "${CASES}")

set(failures 0)
foreach(entry ${CASES})
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 case)
  list(GET entry 1 reason)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target notification_post_${case}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "_" " " reason "${reason}")
  if(result EQUAL 0)
    message(SEND_ERROR "${case}: the post built")
    math(EXPR failures "${failures} + 1")
  elseif(NOT output MATCHES "${reason}")
    message(SEND_ERROR "${case}: failed without \"${reason}\":\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} refused posts built or failed for another reason")
endif()
