# Runs the client headless for a few frames and checks that it exits cleanly and leaves a screenshot.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/shots)
execute_process(
  COMMAND ${CLIENT} --headless --frames 5 --home ${WORK_DIR}/home --screenshot-dir ${WORK_DIR}/shots
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "client exited with ${result}\n${output}\n${errors}")
endif()
if(NOT EXISTS ${WORK_DIR}/shots/screenshot.png)
  message(FATAL_ERROR "client left no screenshot\n${output}")
endif()
