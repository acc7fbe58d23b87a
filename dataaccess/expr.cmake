# The client-side expression engine (parser, evaluator and function library) and the small
# helpers the whole layer shares.
zepik_library(zepik_dataaccess_expr
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OciExpr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprSql.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprLexer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprDatePhrase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprFuncs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprFuncsText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciExprFuncsDate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OciUtils.cpp
  DEPS plat_db plat_core)
