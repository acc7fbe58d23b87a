# The layer's own dialogs: the Oracle error dialog and the cancel dialog.
zepik_library(zepik_dataaccess_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OciBreakFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciErrorFrm.cpp
  DEPS zepik_dataaccess plat_ui)
