#pragma once
// The print queries of the agreement forms: each partner country's window prints one holder
// detached abroad with his family members, one row per member (or one row without member data
// for a holder alone), from the query of the chosen scope and form kind. Every query is one
// archetype with the country's differences applied (UpitiZaPrintClanice.cpp).
//
// Query numbers are the windows' component names OCIQuery1 to OCIQuery4: 1 one holder's
// registration, 2 all registrations of the payer on a date, 3 one holder's deregistration,
// 4 all deregistrations on a date. Montenegro also has 6 (one holder) and 5 (all), its
// registrations of self-employed persons only.

#include <string>
#include <vector>

class TComponent;
class TOCIQuery;

enum class TClanica { Hrvatska, Njemacka, Italija, Belgija, Slovenija, Austrija, CrnaGora, Srbija, Holandija, Turska };

// 4, or 6 for Montenegro.
int BrojUpitaZaPrint(TClanica clanica);

// The Oracle text of query `broj`, one line per item.
std::vector<std::string> TekstUpitaZaPrint(TClanica clanica, int broj);

// The query `broj` on the program's connection, named "OCIQuery<broj>". Its parameters,
// bound by name: ":paramOBVEZNIK" (payer ID), ":paramPRIJAVA" (registration date, queries 1, 2,
// 5 and 6) or ":paramODJAVA" (deregistration date, queries 3 and 4), and ":paramNOSIOC" (the
// holder's JMBG, queries 1, 3 and 6).
TOCIQuery *NoviUpitZaPrint(TComponent *owner, TClanica clanica, int broj);
