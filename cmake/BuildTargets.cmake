# What the batches (cmake/Unity.cmake) and the precompiled headers (cmake/Precompiled.cmake) are
# given to: the targets compiled with the build's own settings, and their C++ sources.
include_guard(GLOBAL)

# Besides the client's libraries and the test programs: the development server's and the tools'
# libraries, and the tests' support libraries.
set(CLIENT_TOOL_LIBRARIES devserver tablewriter layoutcompiler artmaking)
set(CLIENT_TEST_SUPPORT_LIBRARIES testpaths test_main test_rendering nativeviews uidriver layoutcheck demobundle)

# The targets of this configuration, once every list is read: the client's and the tools' libraries
# in <libraries>, the tests' support libraries in <support>, the test programs in <programs>.
function(client_built_targets libraries support programs)
  get_property(client GLOBAL PROPERTY CLIENT_LIBRARIES)
  get_property(tests GLOBAL PROPERTY CLIENT_TEST_PROGRAMS)
  set(groups libraries support programs)
  set(members_libraries ${client} ${CLIENT_TOOL_LIBRARIES})
  set(members_support ${CLIENT_TEST_SUPPORT_LIBRARIES})
  set(members_programs ${tests})
  foreach(group ${groups})
    set(found "")
    foreach(target ${members_${group}})
      if(TARGET ${target})
        list(APPEND found ${target})
      endif()
    endforeach()
    set(${${group}} ${found} PARENT_SCOPE)
  endforeach()
endfunction()

# The C++ sources (.cpp, .cc) of <target>, by absolute path.
function(client_cxx_sources target result)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(found "")
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${dir}/${source})
    endif()
    if(source MATCHES "\\.(cpp|cc)$")
      list(APPEND found ${source})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
