# The key change and deletion tool: its data module, its tables and its window.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DMPromjeneID.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromjeneID.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromjeneIDTabele.cpp)
