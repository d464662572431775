# The compiler cache (ccache), when installed, as the compilers' launcher. It is shared by every
# clone of a machine, and its settings go with the build, so that every build of a tree, by the
# scripts or by a plain `cmake --build` or `ninja`, keys its objects alike: paths under the source
# root are hashed relative to it and the build directory is not hashed, so a clone in another folder
# hits the objects another clone built; the compiler runs in one locale, which the cache hashes (it
# sets only the language of the compiler's messages), so a build started from another environment
# hits them too. CLIENT_PCH (cmake/Precompiled.cmake) is read: the sources compiled with a
# precompiled header need settings of their own.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(client_ccache ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_CTYPE --unset=LC_MESSAGES LANG=C.UTF-8
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true)
  set(CMAKE_C_COMPILER_LAUNCHER ${client_ccache} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${client_ccache} ${CCACHE_PROGRAM})
endif()
if(CCACHE_PROGRAM AND CLIENT_PCH)
  # The cache accepts a source compiled with a precompiled header only when told that the header's
  # macros and its newness may be trusted (the header depends on nothing but what it includes), and
  # it learns a source's headers from the compiler's dependency file (depend mode): its own run of
  # the preprocessor would look for the header's source, which the header does not name.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${client_ccache} CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
