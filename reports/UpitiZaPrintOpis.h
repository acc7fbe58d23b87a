#pragma once
// How a partner country's print queries differ from the archetype: the insurance bases they
// accept and a list of changes to the archetype's columns and tables, each for some of the four
// roles. The archetype and the way the changes apply are in UpitiZaPrint.cpp.

#include "reports/UpitiZaPrint.h"

#include <string>
#include <vector>

enum class TVrstaRazlike {
    Zamijeni,  // the column `Kolona` takes the name `Ime` and the expression `Izraz` (each when given)
    Dodaj,     // a column `Ime` = `Izraz` before `Kolona`, or at the end when `Kolona` is empty
    Izostavi,  // the column `Kolona` is not selected
    Prazno,    // the column `Kolona` gets an empty default: NVL(expression, '')
    Spoji,     // the table `Ime` joins the others by the condition `Izraz`
};

// Roles are named by the number of their query: '1' one registration, '2' all registrations,
// '3' one deregistration, '4' all deregistrations; Montenegro's 6 and 5 take the roles 1 and 2.
struct TRazlika {
    std::string Uloge;  // the roles it applies to: "1234", "34", ...
    TVrstaRazlike Vrsta;
    std::string Kolona;
    std::string Ime = {};
    std::string Izraz = {};
};

// The bases accepted by the queries whose numbers `Upiti` lists: `Nosilac` on the holder's own
// row (T1) or `Clan` on the printed row (T).
struct TOsnoveUpita {
    std::string Upiti;
    std::vector<std::string> Nosilac;
    std::vector<std::string> Clan;
};

struct TOpisClanice {
    std::vector<TOsnoveUpita> Osnove;
    std::vector<TRazlika> Razlike;
};

const TOpisClanice &OpisClanice(TClanica clanica);

// A member's value: null on the holder's own row.
std::string ClanovaVrijednost(const std::string &izraz);
