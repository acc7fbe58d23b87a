#pragma once
// What the tests of the agreement forms' windows share: the print queries' fixture with payers
// of their own in a database of its own, the registration data module's payer search, a window
// of a country, and the pages of a report's preview (pregledobrasca.cpp, apart from the
// program's forms, which name things as the engine's printer set-up does).

#include "reports/UpitiZaPrint.h"

#include <functional>
#include <string>
#include <vector>

class TRepReport;
class TStampa_izbor;

namespace izborzaprint {

void spoji();
// A country's window, created as the menu creates it (not shown).
TStampa_izbor *otvori(TClanica clanica);

// A page of a preview: its number and its texts, each followed by a blank.
struct Strana {
    int broj = 0;
    std::string tekst;
};

struct Pregled {
    bool otvoren = false;
    bool maksimiziran = false;
    bool cijelaStrana = false;
    bool sto = false;            // at 100 %
    std::string tekst;           // the first page's
    std::vector<Strana> strane;  // those asked for, in the order asked
};

// Runs `pokreni`, which prints the report into its modal preview; reads the preview's first page
// and the pages `strane` in that order, and closes it. `slika` names the first page's screenshot
// (none when empty).
Pregled pregled(TRepReport *report, const std::function<void()> &pokreni, const std::string &slika,
                const std::vector<int> &strane = {});

// Every page of the report as the query now bound gives it, then the pages `ponovo` asked for
// once more, in that order.
std::vector<Strana> straneIzvjestaja(TRepReport *report, const std::vector<int> &ponovo);

}  // namespace izborzaprint
