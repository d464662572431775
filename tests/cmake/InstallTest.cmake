# Installs the build into an empty prefix as a packager would (DESTDIR), checks that the desktop
# entry, the metainfo, the icons and the man page are there and pass their validators, and runs the
# installed client and development server from there: the client finds its bundle under the prefix.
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

set(expected bin/cardclient bin/cardclient-devserver share/cardclient/bundle/Info.plist
  share/cardclient/world/world.json share/applications/org.cardclient.cardclient.desktop
  share/metainfo/org.cardclient.cardclient.metainfo.xml share/man/man6/cardclient.6)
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
endfunction()

check("desktop-file-validate" desktop-file-validate ${root}/share/applications/org.cardclient.cardclient.desktop)
check("appstreamcli validate" appstreamcli validate --no-net
  ${root}/share/metainfo/org.cardclient.cardclient.metainfo.xml)
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 man --warnings -l ${root}/share/man/man6/cardclient.6
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "--log-level")
  message(FATAL_ERROR "the man page does not read cleanly (${result})\n${errors}\n${output}")
endif()

check("the installed server" ${root}/bin/cardclient-devserver --version)
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/shots)
check("the installed client" ${root}/bin/cardclient --headless --frames 3 --home ${WORK_DIR}/home
  --screenshot-dir ${WORK_DIR}/shots)
if(NOT output MATCHES "cardclient: 3 frames presented" OR NOT EXISTS ${WORK_DIR}/shots/screenshot.png)
  message(FATAL_ERROR "the installed client did not play from its prefix\n${output}")
endif()
