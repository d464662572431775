# Run by the build (cmake -P) to make one precompiled header: the HEADERS, in turn, read from the
# standard input of a compiler started in the root directory and written to its standard output.
# That way no path of the checkout and no time is recorded in it, the header is the same file in
# every clone and the compiler cache hashes it alike. A generated header's own includes of its
# neighbours ("x.pb.h") are dropped: they come before it in the list. The templates the headers
# use themselves are instantiated once, in the header, instead of again in every source that
# includes it (5 to 10 % of a test program's compile).
#   cmake -DCOMPILER=<c++> -DFLAGS_FILE=<file of flags, one a line> -DHEADERS=<a;b> -DOUTPUT=<pch> -P MakePch.cmake
file(STRINGS ${FLAGS_FILE} flags)
set(text "")
foreach(header ${HEADERS})
  file(READ ${header} content)
  string(REGEX REPLACE "\n#include \"[^\"]*\\.pb\\.h\"" "\n" content "${content}")
  string(APPEND text "${content}\n")
endforeach()
set(input ${OUTPUT}.input.h)
file(WRITE ${input} "${text}")
execute_process(
  COMMAND ${COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header - -o -
  INPUT_FILE ${input} OUTPUT_FILE ${OUTPUT}.part WORKING_DIRECTORY /
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "The precompiled header ${OUTPUT} could not be made")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
