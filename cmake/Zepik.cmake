# Shared build conventions: one static library per folder, one test executable per folder.

# Unity builds: the sources of a target are compiled in groups, each group as one translation unit,
# so that the headers they share (the platform's, the standard library's, GoogleTest's) are read
# and their templates compiled once per group instead of once per file. That more than halves the
# time of a clean build, which CI pays on two cores. A source's group follows from its own file
# name and from the number of groups, a power of two that doubles as the target grows: adding a
# file never brings two other files together, it only splits groups. So names at file scope (in
# an anonymous namespace or static) need to differ only from those of the files in their group; a
# clash that a new file meets is solved in that file, or by naming it in ALONE.
option(ZEPIK_UNITY "Compile the sources of a target in groups (unity build)" ON)
set(ZEPIK_UNITY_GROUP_SIZE 16 CACHE STRING "Sources per unity group, on average")

function(zepik_unity_groups target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(alone ${target} ZEPIK_ALONE)
  set(grouped "")
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    if(name MATCHES "\\.cpp$" AND NOT name IN_LIST alone)
      list(APPEND grouped ${source})
    endif()
  endforeach()
  list(LENGTH grouped count)
  set(groups 1)
  math(EXPR room "${ZEPIK_UNITY_GROUP_SIZE}")
  while(room LESS count)
    math(EXPR groups "${groups} * 2")
    math(EXPR room "${room} * 2")
  endwhile()
  foreach(source ${grouped})
    get_filename_component(name ${source} NAME)
    string(MD5 hash ${name})
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}_${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a unity source every file is an included one, where GCC warns of a class with internal
  # linkage as the base of one without (a fixture in an anonymous namespace and its TEST_F).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# zepik_unity(<target> [ALONE source...])
#   Groups the target's sources for a unity build once its folder has added them all; the
#   sources named ALONE (by file name) are compiled on their own.
function(zepik_unity target)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  if(NOT ZEPIK_UNITY)
    return()
  endif()
  set_property(TARGET ${target} APPEND PROPERTY ZEPIK_ALONE ${ARG_ALONE})
  get_target_property(deferred ${target} ZEPIK_UNITY_DEFERRED)
  if(NOT deferred)
    set_target_properties(${target} PROPERTIES ZEPIK_UNITY_DEFERRED ON)
    # a deferred call reads its arguments when it runs: the name goes in as text
    cmake_language(EVAL CODE "cmake_language(DEFER CALL zepik_unity_groups [[${target}]])")
  endif()
endfunction()

# zepik_library(<name> SOURCES ... [DEPS ...] [QT])
#   A static library of one folder, compiled in groups (zepik_unity). QT turns on moc (only
#   platform/ and app/ may use it).
function(zepik_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zepik_unity(${name})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# zepik_compile_fast(): the folder's programs (tests, benchmarks) compile at -Og outside the
#   Release build, about a third faster than -O2: their time is spent in the libraries they drive,
#   which keep the build's optimisation, and -Og keeps the flow analysis the warnings rely on.
function(zepik_compile_fast)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<NOT:$<CONFIG:Release>>:-Og>)
  endif()
endfunction()

# zepik_test(<name> SOURCES ... [DEPS ...] [DATABASE] [GUI] [PRINTERS] [TIMEOUT seconds] [SHARDS n]
#            [COST seconds])
#   One GoogleTest executable, registered as one ctest test.
#   DATABASE: runs inside the throwaway PostgreSQL cluster fixture; the test reads
#             the connection from the file named by ZEPIK_TEST_DB_ENV (see platform/testkit).
#   GUI:      widgets run under the offscreen platform.
#   PRINTERS: runs beside the private CUPS scheduler fixture, whose queue is then the only
#             printer the program sees (platform/testkit/testcups.h).
#   SHARDS:   registered as n tests <name>_1 ... <name>_n that run side by side, each with its
#             share of the test cases (GoogleTest's GTEST_SHARD_INDEX; testkit gives each share
#             copies of the databases of its own); for programs that mostly wait, such as the
#             end-to-end paths, and for those too long for one test on two loaded cores. Any
#             share may run a suite's cases, so what a suite sets up under a fixed name outside
#             its databases (a role, a file) must not meet another share's.
#   COST:     about the seconds each of its tests takes on two quiet cores. ctest starts the
#             costliest tests first; it learns the others' times as it runs them, but a clean
#             build (CI's) has none yet, and a long program started last would end the run alone.
function(zepik_test name)
  cmake_parse_arguments(ARG "DATABASE;GUI;PRINTERS" "TIMEOUT;SHARDS;COST" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zepik_testmain GTest::gtest GTest::gmock)
  zepik_unity(${name})
  # The client runs on the server's clock, as the fund's desks do: "today" is the same day on
  # both sides, also in the hours when the machine's own zone is still on the day before.
  set(env "QT_QPA_PLATFORM=offscreen" "ZEPIK_TEST_DB_ENV=${ZEPIK_TEST_DB_ENV}"
          "ZEPIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "ZEPIK_BINARY_DIR=${PROJECT_BINARY_DIR}"
          "TZ=Europe/Sarajevo")
  if(ARG_PRINTERS)
    list(APPEND env "ZEPIK_TEST_CUPS_ENV=${ZEPIK_TEST_CUPS_ENV}")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(tests ${name})
  if(ARG_SHARDS)
    set(tests "")
    foreach(shard RANGE 1 ${ARG_SHARDS})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}_${shard} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${name}_${shard})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_COST)
    set_tests_properties(${tests} PROPERTIES COST ${ARG_COST})
  endif()
  if(ARG_DATABASE)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED zepik_db)
  endif()
  # The test scheduler's queue is the workstation's only printer (testmain points CUPS there).
  if(ARG_PRINTERS)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED zepik_cups)
  endif()
endfunction()
