#pragma once
// The dictionary statements of the operators' and the roles' windows, built as text. A name
// (user, role, table, privilege) reaches a statement only when it is a plain name: a letter,
// then letters, digits, "_", "$" or "#", 30 characters at most; it is written upper-cased, so
// nothing typed can close the name and add clauses of its own. A password is written as typed:
// the client library sends the server only a verifier of it.

#include "platform/core/ansistring.h"

class TOCIQuery;

bool IspravanNaziv(const String &naziv);
// The name upper-cased; raises Exception when it is no plain name.
String NazivZaNaredbu(const String &naziv);

String NaredbaNovogKorisnika(const String &korisnik, const String &lozinka, bool zakljucan);
String NaredbaLozinke(const String &korisnik, const String &lozinka, bool zakljucan);
String NaredbaZakljucavanja(const String &korisnik, bool zakljucan);
String NaredbaBrisanjaKorisnika(const String &korisnik);
String NaredbaDodjeleRole(const String &rola, const String &korisnik);
String NaredbaOduzimanjaRole(const String &rola, const String &korisnik);
String NaredbaNoveRole(const String &rola);
// Gives the schema owner the new role with the admin option.
String NaredbaRoleVlasniku(const String &rola);
String NaredbaBrisanjaRole(const String &rola);
String NaredbaDodjelePrivilegije(const String &privilegija, const String &tabela, const String &rola);
String NaredbaOduzimanjaPrivilegije(const String &privilegija, const String &tabela, const String &rola);

// Runs the statement through the query as it stands: a ":" or "&" in a password is no
// parameter or macro. The query does not keep the text once it ran.
void IzvrsiNaredbu(TOCIQuery *query, const String &naredba);
