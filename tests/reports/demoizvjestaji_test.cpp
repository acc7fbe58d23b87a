// The reports shipped with the demo (db/demo/izvjestaji): every category of the "Izvještaji" menu
// has at least one, each a report file the designer opens and the runner reads, whose query the
// operator OPERATER runs on the server with its parameters at their defaults, and whose
// parameters offer only code lists the runner knows.
#include "stampdb.h"

#include "dataaccess/OciQuery.h"
#include "reports/CitanjeIzvjestaja.h"
#include "reports/SifarnikIzbor.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/GlavniMeni.h"
#include "shell/NoviUpit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> izvjestajiKategorije(const fs::path &folder)
{
    std::vector<fs::path> datoteke;
    if (fs::is_directory(folder))
        for (const fs::directory_entry &e : fs::directory_iterator(folder))
            if (e.path().extension() == ".izv")
                datoteke.push_back(e.path());
    return datoteke;
}

TEST(DemoIzvjestaji, EveryMenuCategoryHasReportsThatRunForTheOperator)
{
    stampdb::spoji();
    const fs::path korijen = fs::path(std::getenv("ZEPIK_SOURCE_DIR")) / "db" / "demo" / "izvjestaji";
    std::unique_ptr<TOCIQuery> upit{NoviUpit(nullptr, "DataQuery")};
    int kategorija = 0, saParametrima = 0;
    for (int tag = 1; tag < 200; ++tag) {
        const String naziv = KategorijaIzvjestaja(tag);
        if (naziv.IsEmpty())
            continue;
        ++kategorija;
        const std::vector<fs::path> datoteke = izvjestajiKategorije(korijen / naziv.toUtf8());
        EXPECT_FALSE(datoteke.empty()) << naziv.toUtf8();
        for (const fs::path &datoteka : datoteke) {
            SCOPED_TRACE(datoteka.string());
            const TIzvjestaj izvjestaj = UcitajIzvjestaj(String(datoteka.string()));
            EXPECT_TRUE(izvjestaj.IspravnoZaglavlje);
            EXPECT_FALSE(izvjestaj.Naslov.IsEmpty());
            std::vector<TParametar> parametri;
            for (const TParametarIzvjestaja &p : izvjestaj.Parametri) {
                parametri.push_back(p.Parametar);
                parametri.back().Vrijednost = p.Parametar.Default;
                EXPECT_TRUE(p.Parametar.Sifrarnik >= 0 && p.Parametar.Sifrarnik <= BrojSifarnika)
                    << p.Parametar.Naziv.toUtf8();
            }
            saParametrima += !parametri.empty();
            try {
                PostaviUpit(upit.get(), VeziParametre(izvjestaj.Upit, parametri));
                upit->Open();
                upit->Close();
            } catch (const Exception &e) {
                ADD_FAILURE() << e.Message.toUtf8();
            }
        }
    }
    EXPECT_EQ(kategorija, 31);
    EXPECT_GE(saParametrima, 10) << "a clerk meets parameters too";
}

}  // namespace
