# Operators, their passwords and roles: the data module of the dictionary queries, the
# operators' window with its menu-rights tree, the own password change and the roles' window.
target_sources(zepik_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdminRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Korisnici.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KorisniciAkcije.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KorisniciRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NaredbeKorisnika.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromLozin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StabloOpcija.cpp)
