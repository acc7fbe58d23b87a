# Shared build conventions: one static library per folder, one test executable per folder.

# zepik_library(<name> SOURCES ... [DEPS ...] [QT])
#   A static library of one folder. QT turns on moc (only platform/ and app/ may use it).
function(zepik_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# zepik_test(<name> SOURCES ... [DEPS ...] [DATABASE] [GUI] [PRINTERS])
#   One GoogleTest executable, registered as one ctest test.
#   DATABASE: runs inside the throwaway PostgreSQL cluster fixture; the test reads
#             the connection from the file named by ZEPIK_TEST_DB_ENV (see platform/testkit).
#   GUI:      widgets run under the offscreen platform.
#   PRINTERS: runs beside the private CUPS scheduler fixture, whose queue is then the only
#             printer the program sees (platform/testkit/testcups.h).
function(zepik_test name)
  cmake_parse_arguments(ARG "DATABASE;GUI;PRINTERS" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zepik_testmain GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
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
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
  if(ARG_DATABASE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED zepik_db)
  endif()
  # The test scheduler's queue is the workstation's only printer (testmain points CUPS there).
  if(ARG_PRINTERS)
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED zepik_cups)
  endif()
endfunction()
