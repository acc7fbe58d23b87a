/*
 * Runs the izvcheck program as a child process and checks its output and exit status both ways.
 * The full report of the fixture is saved to a temporary folder and must be printed with status 0.
 * Then one line of the same file is spoiled, and the program must refuse it with status 1 and name
 * the line.
 */
#include "izvfixture.h"

#include "reports/SnimanjeIzvjestaja.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace {

struct Izlaz {
    int status;
    std::string tekst;  // standard output and error
};

Izlaz izvcheck(const String &datoteka)
{
    const std::string naredba =
        std::string(std::getenv("ZEPIK_BINARY_DIR")) + "/reports/izvcheck '" + datoteka.toUtf8() + "' 2>&1";
    // The status stays -1 when the pipe cannot be opened, which neither expected status, 0 or 1,
    // accepts.
    Izlaz izlaz{-1, {}};
    if (std::FILE *p = ::popen(naredba.c_str(), "r")) {
        char komad[4096];
        for (size_t n; (n = std::fread(komad, 1, sizeof komad, p)) > 0;)
            izlaz.tekst.append(komad, n);
        // pclose waits for the program to end and returns its wait status, from which WEXITSTATUS
        // takes the exit code.
        izlaz.status = WEXITSTATUS(::pclose(p));
    }
    return izlaz;
}

TEST(Izvcheck, PrintsTheReportOrWhyTheFileIsRefused)
{
    IzvDatoteke folder;
    const String datoteka = folder.Putanja("pun.izv");
    SnimiIzvjestaj(datoteka, PunIzvjestaj());
    Izlaz izlaz = izvcheck(datoteka);
    EXPECT_EQ(izlaz.status, 0) << izlaz.tekst;
    for (const char *red :
         {"Naslov: Pregled uplata po općinama = sažetak\n",
          "Papir: A4;poLandscape;10,12,7,5,05;2 (margine 10 / 12 / 7,5 / 5 mm)\n",
          "  |      O.OPC_NAZIV AS \"Općina\",\n",
          "  [Param0] Naziv=DATOD, Band=Zaglavlje (naslov) izvještaja, Tip parametra=4,",
          "    child: Naziv=Zaglavlje (naslov) izvještaja CHILD, Visina=20, Boja=clSilver,",
          "  [Sekcija0] Naziv=Općina, IzazoviNovuKolonu=0, IzazoviNovuStranicu=1\n",
          "    child sažetka: Naziv=Općina - sažetak CHILD",
          "  [SumPolje0] Naziv=Iznos, Izraz=FORMATNUMERIC('#,0.00', SUM(Iznos)), Band=Sažetak", "TEKST_POLJA: 2\n"})
        EXPECT_NE(izlaz.tekst.find(red), std::string::npos) << red << "\n" << izlaz.tekst;

    std::vector<std::string> redovi = Redovi(Sadrzaj(datoteka));
    redovi[size_t(Red(redovi, "[Band2]")) + 4] = "Boja=plava";
    Zapisi(datoteka, Spoji(redovi));
    izlaz = izvcheck(datoteka);
    EXPECT_EQ(izlaz.status, 1);
    // Red counts from 0 and the message from 1, hence the added 1.
    EXPECT_EQ(izlaz.tekst, "Datoteka izvještaja \"" + datoteka.toUtf8() + "\", red " +
                               std::to_string(Red(redovi, "Boja=plava") + 1) +
                               ": 'plava' is not a valid integer value\n");
}

}  // namespace
