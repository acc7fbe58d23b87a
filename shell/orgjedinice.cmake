# The organisational units: their data module, pick dialog and maintenance window.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DMOrgJedinice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pergledorgjed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Orgjedinica.cpp)
