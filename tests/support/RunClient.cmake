# Runs the client headless on the demo bundle for a few frames and checks that it exits cleanly,
# shows the loading scene and leaves a screenshot.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/shots)
execute_process(
  COMMAND ${CLIENT} --bundle ${BUNDLE} --headless --frames 5 --home ${WORK_DIR}/home --screenshot-dir ${WORK_DIR}/shots
          --log-level info
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "client exited with ${result}\n${output}\n${errors}")
endif()
if(errors MATCHES "LoadingScene: ")
  message(FATAL_ERROR "the loading scene failed\n${errors}")
endif()
if(NOT output MATCHES "cardclient: 5 frames presented")
  message(FATAL_ERROR "the client did not present the 5 frames asked for\n${output}")
endif()
if(NOT EXISTS ${WORK_DIR}/shots/screenshot.png)
  message(FATAL_ERROR "client left no screenshot\n${output}")
endif()
