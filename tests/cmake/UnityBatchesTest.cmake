# The batches a clang tree compiles its sources in: the file-scope names a source is seen to
# declare, and, on a small tree configured with clang, that two sources declaring one name land in
# different batches that name their members by relative path, that a source with compile
# definitions of its own is compiled alone, and that a source two targets share is compiled in both.
# cmake -DSOURCE_ROOT=<checkout> -DWORK_DIR=<scratch dir> -P UnityBatchesTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_ROOT}/cmake/Unity.cmake)

set(failures 0)
function(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR count "${failures} + 1")
  set(failures ${count} PARENT_SCOPE)
endfunction()

# name_case(<name> <source text> <names expected, ";"-separated>)
function(name_case name text expected)
  file(WRITE ${WORK_DIR}/names/${name}.cpp "${text}")
  client_unity_names(${WORK_DIR}/names/${name}.cpp names)
  if(NOT "${names}" STREQUAL "${expected}")
    fail("${name}: names '${names}', expected '${expected}'")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
name_case(constants "namespace {\nconst int kA = 1, kB = 2;\nconstexpr char kNames[] = \"x\";\n}\n" "kA;kB;kNames")
name_case(functions "static int twice(int v) {\n    return v * 2;\n}\nstd::string label(int v);\n" "twice;label")
name_case(members "int Foo::bar() {\n    int local = 1;\n    return local;\n}\nFoo::Foo() {}\n" "")
name_case(types "class Probe {\n};\nstruct Row;\nusing Log = int;\nusing outer::Alias;\n" "Probe;Row;Log;Alias")
name_case(enumerators "enum Child {\n    kFirst = 1,\n    kSecond,  // the second\n};\nenum class Scoped { kThird };\n"
          "kFirst;kSecond;Child;Scoped")
name_case(macros_and_tests "TEST(Suite, Name) {\n}\nusing namespace engine;\nnamespace engine {\n}\n" "")

# The tree: three sources where two declare kSame, a fourth with a definition of its own, and a
# second library that shares the third.
set(tree ${WORK_DIR}/tree)
file(WRITE ${tree}/src/a.cpp "namespace {\nconst int kSame = 1;\n}\nint a() { return kSame; }\n")
file(WRITE ${tree}/src/b.cpp "namespace {\nconst int kSame = 2;\n}\nint b() { return kSame; }\n")
file(WRITE ${tree}/src/c.cpp "int c() { return 3; }\n")
file(WRITE ${tree}/src/d.cpp "int d() { return VALUE; }\n")
file(WRITE ${tree}/src/e.cpp "int e() { return 5; }\n")
file(WRITE ${tree}/src/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(fixture LANGUAGES CXX)
include(cmake/Unity.cmake)
add_library(parts STATIC a.cpp b.cpp c.cpp d.cpp)
set_source_files_properties(d.cpp PROPERTIES COMPILE_DEFINITIONS VALUE=4)
add_library(more STATIC c.cpp e.cpp)
set_property(GLOBAL APPEND PROPERTY CLIENT_LIBRARIES parts more)
]=])
file(MAKE_DIRECTORY ${tree}/src/cmake)
file(COPY_FILE ${SOURCE_ROOT}/cmake/Unity.cmake ${tree}/src/cmake/Unity.cmake)
file(COPY_FILE ${SOURCE_ROOT}/cmake/BuildTargets.cmake ${tree}/src/cmake/BuildTargets.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -E env CXX=clang++ ${CMAKE_COMMAND} -G Ninja -S ${tree}/src -B ${tree}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("the tree does not configure:\n${output}")
else()
  set(batches ${tree}/build/batches/parts)
  set(first "")
  set(second "")
  if(EXISTS ${batches}/batch_0.cpp)
    file(READ ${batches}/batch_0.cpp first)
  endif()
  if(EXISTS ${batches}/batch_1.cpp)
    file(READ ${batches}/batch_1.cpp second)
  endif()
  if(NOT first STREQUAL "#include \"../../../src/a.cpp\"\n#include \"../../../src/c.cpp\"\n"
     OR NOT second STREQUAL "#include \"../../../src/b.cpp\"\n" OR EXISTS ${batches}/batch_2.cpp)
    fail("the batches are '${first}' and '${second}'")
  endif()
  file(READ ${tree}/build/batches/more/batch_0.cpp shared)
  if(NOT shared STREQUAL "#include \"../../../src/c.cpp\"\n#include \"../../../src/e.cpp\"\n")
    fail("the second library's batch is '${shared}'")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree}/build RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(GLOB_RECURSE objects RELATIVE ${tree}/build ${tree}/build/*.o)
  list(SORT objects)
  if(NOT result EQUAL 0)
    fail("the tree does not build:\n${output}")
  elseif(NOT objects STREQUAL
         "CMakeFiles/more.dir/batches/more/batch_0.cpp.o;CMakeFiles/parts.dir/batches/parts/batch_0.cpp.o;CMakeFiles/parts.dir/batches/parts/batch_1.cpp.o;CMakeFiles/parts.dir/d.cpp.o")
    fail("the objects are ${objects}")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
