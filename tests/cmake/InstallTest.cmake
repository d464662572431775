# Installs the build into an empty prefix as a packager would (DESTDIR), checks that the desktop
# entry, the metainfo, the icons, the man pages, the copyright file and the changelogs are there and
# pass their validators, and runs the installed client and development server from there: the
# client finds its bundle under the prefix and, named no game server, plays the demo world of the
# server installed beside it, which ends with it, also when the client is killed.
# BUILD_DIR: the build tree; WORK_DIR: scratch space.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix /opt/cardclient)
set(root ${WORK_DIR}/root${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR}/root
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})\n${errors}")
endif()

set(expected games/cardclient games/cardclient-devserver share/cardclient/bundle/Info.plist
  share/cardclient/world/world.json share/applications/org.cardclient.cardclient.desktop
  share/metainfo/org.cardclient.cardclient.metainfo.xml share/man/man6/cardclient.6.gz
  share/man/man6/cardclient-devserver.6.gz share/doc/cardclient/copyright share/doc/cardclient/changelog.gz
  share/doc/cardclient/CHANGELOG.md.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/cardclient.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "${file} is not installed")
  endif()
endforeach()

function(check description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result})\n${output}\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

check("desktop-file-validate" desktop-file-validate ${root}/share/applications/org.cardclient.cardclient.desktop)
check("appstreamcli validate" appstreamcli validate --no-net
  ${root}/share/metainfo/org.cardclient.cardclient.metainfo.xml)
foreach(page cardclient cardclient-devserver)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 man --warnings -l ${root}/share/man/man6/${page}.6.gz
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "--port-file")
    message(FATAL_ERROR "the man page ${page}(6) does not read cleanly (${result})\n${errors}\n${output}")
  endif()
endforeach()

check("the installed server" ${root}/games/cardclient-devserver --version)
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/shots)
check("the installed client" ${root}/games/cardclient --headless --frames 3 --home ${WORK_DIR}/home
  --screenshot-dir ${WORK_DIR}/shots)
if(NOT output MATCHES "cardclient: 3 frames presented" OR NOT EXISTS ${WORK_DIR}/shots/screenshot.png)
  message(FATAL_ERROR "the installed client did not play from its prefix\n${output}")
endif()
if(NOT errors MATCHES "notice: playing the demo world at http://127\\.0\\.0\\.1:[0-9]+")
  message(FATAL_ERROR "the installed client did not start the demo world\n${errors}")
endif()
# The world's state is kept in the home for the next start.
if(NOT EXISTS ${WORK_DIR}/home/demo-world/accounts.json)
  message(FATAL_ERROR "the demo world kept no state in the home\n${errors}")
endif()
# The server's process ends with the client: at its exit (above), and when it is killed.
check("the demo world ends with its client" sh ${CMAKE_CURRENT_LIST_DIR}/DemoWorldEndsWithItsClient.sh ${root} ${WORK_DIR})
