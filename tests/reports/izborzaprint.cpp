/*
 * Prepares the database, data modules and report wording that the print selection windows need,
 * and constructs the window of a given country. The preparation sits in the initialiser of a
 * function-local static, so it runs once however many tests ask for a window.
 */
#include "izborzaprint.h"

#include "../codelists/okvir.h"
#include "../programdb/programdb.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "platform/ui/app.h"
#include "platform/testkit/testdb.h"
#include "reports/Izbor_za_print.h"

#include <cstdlib>
#include <filesystem>

namespace izborzaprint {

namespace fs = std::filesystem;

void spoji()
{
    static const bool spojeno = [] {
        const std::string &baza = programdb::spoji("izborzaprint");
        for (const char *sql : {"tests/reports/upitizaprint.sql", "tests/reports/izborzaprint.sql"})
            testkit::execSql(baza, programdb::izvornaDatoteka(sql));
        // A module that already exists is kept rather than created a second time.
        if (!DMZaPrijavuOsiguranja)
            CreateComponent(DMZaPrijavuOsiguranja, Application);
        if (!DMNaziviSifri)
            CreateComponent(DMNaziviSifri, Application);
        glavniProzor();
        // the forms' wording where the program finds it, beside the test program
        const fs::path tekstovi = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "tests" / "reports" / "obrasci";
        // The link outlives the process, so a later run finds it here; creating it again over an
        // existing path would throw.
        if (!fs::exists(tekstovi))
            fs::create_directory_symlink(fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "app" / "obrasci", tekstovi);
        return true;
    }();
    (void)spojeno;
}

TStampa_izbor *otvori(TClanica clanica)
{
    // Makes the fixture ready even for a caller that did not call spoji() itself.
    spoji();
    switch (clanica) {
    case TClanica::Hrvatska: return Construct<TStampa_izborFORM>(Application);
    case TClanica::Njemacka: return Construct<TStampa_izbor_njemFORM>(Application);
    case TClanica::Italija: return Construct<TStampa_izborItFORM>(Application);
    case TClanica::Belgija: return Construct<TStampa_izborBeFORM>(Application);
    case TClanica::Slovenija: return Construct<TStampa_izborSlFORM>(Application);
    case TClanica::Austrija: return Construct<TStampa_IzborAuForm>(Application);
    case TClanica::CrnaGora: return Construct<TStampa_izborCGFORM>(Application);
    case TClanica::Srbija: return Construct<TStampa_izborSrFORM>(Application);
    case TClanica::Holandija: return Construct<TStampa_izborHolaFORM>(Application);
    case TClanica::Turska: return Construct<TStampa_izborTURform>(Application);
    }
    // A value without a case above gives null instead of a window.
    return nullptr;
}

}  // namespace izborzaprint
