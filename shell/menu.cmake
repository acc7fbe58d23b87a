# The main menu with its rights, the entry points it opens, the About box and the stand-ins of
# the shell's windows that are not built yet.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntryPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlavniMeni.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandInForm.cpp)
