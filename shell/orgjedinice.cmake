# The organisational units: their data module and pick dialog.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DMOrgJedinice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pergledorgjed.cpp)
