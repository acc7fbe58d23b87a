# The layer's own dialogs (login, Oracle error, cancel) and its catalog module.
zepik_library(zepik_dataaccess_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OciBreakFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciDM.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciErrorFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciLoginFrm.cpp
  DEPS zepik_dataaccess plat_ui)
