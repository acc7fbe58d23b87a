# The calendar and date-range dialogs.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FilterDat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kalendar.cpp)
