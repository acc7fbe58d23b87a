// izvcheck FILE: reads a report file (.IZV) as the designer and the runner read it and prints
// the report it holds, value by value in the file's own notation; a file that cannot be read
// gets the reason, naming the line, and exit status 1.

#include "platform/core/text.h"
#include "reports/CitanjeIzvjestaja.h"
#include "reports/FormatIzvjestaja.h"
#include "reports/OsobineUTekst.h"

#include <iostream>

namespace {

// The part of a band's look that section headers and summaries have too; osobineBanda puts the
// name and the break flags around it.
String izgled(const TIzgledBanda &b)
{
    return "Visina=" + IntToStr(b.Visina) + ", Boja=" + BojaUTekst(b.Boja) + ", Font=" + FontUTekst(b.Font) +
           ", Okvir=" + OkvirUTekst(b.Okvir);
}

String osobineBanda(const TOsobineBanda &b)
{
    return "Naziv=" + b.Naziv + ", " + izgled(b) + ", IzazoviNovuStranicu=" + LogickaUTekst(b.IzazoviNovuStranicu) +
           ", IzazoviNovuKolonu=" + LogickaUTekst(b.IzazoviNovuKolonu);
}

// Prints nothing for a band without a child, so a missing line in the output means that there is
// none.
void child(const char *naziv, const std::optional<TOsobineBanda> &child)
{
    if (child)
        std::cout << "    " << naziv << ": " << osobineBanda(*child) << "\n";
}

// Goes through the KljuceviKontrole table, where each entry gives a key's name and the function
// that turns its value into text, so a key added to the table is printed with no change here.
// Parameters are passed in as well as controls.
void osobine(const TOsobineKontrole &k)
{
    String tekst;
    // The separator depends on the text so far: empty before the first key, ", " before the later
    // ones.
    for (const TKljucKontrole &kljuc : KljuceviKontrole)
        tekst += (tekst.IsEmpty() ? "" : ", ") + String(kljuc.Naziv) + "=" + kljuc.UTekst(k);
    std::cout << "    " << tekst << "\n";
}

// One routine serves the different control lists: sekcija.Kontrole is a pointer to the member of
// the report that holds the list, and each k.Tekst points to a string member of the control. The
// section's own texts come first, then the properties common to controls.
void kontrole(const TIzvjestaj &izvjestaj, const TSekcijaKontrola &sekcija)
{
    const std::vector<TKontrola> &lista = izvjestaj.*sekcija.Kontrole;
    std::cout << sekcija.Naziv << ": " << lista.size() << "\n";
    for (size_t i = 0; i < lista.size(); ++i) {
        String tekst;
        for (const TKljucTeksta &k : sekcija.Kljucevi)
            tekst += (tekst.IsEmpty() ? "" : ", ") + String(k.Naziv) + "=" + lista[i].*k.Tekst;
        std::cout << "  [" << sekcija.Blok << i << "] " << tekst << "\n";
        osobine(lista[i]);
    }
}

void ispisi(const String &datoteka, const TIzvjestaj &iz)
{
    std::cout << "Datoteka: " << datoteka << "\n"
              << "Zaglavlje: " << (iz.IspravnoZaglavlje ? "ispravno" : "nije ispravno") << "\n"
              << "Naslov: " << iz.Naslov << "\n"
              << "Papir: " << StranicaUTekst(iz.Stranica) << " (margine " << FloatToStr(iz.Stranica.Vrh) << " / "
              << FloatToStr(iz.Stranica.Dno) << " / " << FloatToStr(iz.Stranica.Lijevo) << " / "
              << FloatToStr(iz.Stranica.Desno) << " mm)\n"
              << "Font: " << FontUTekst(iz.Font) << "\n"
              << "Okvir: " << OkvirUTekst(iz.Okvir) << "\n"
              << "Upit: " << iz.Upit.size() << "\n";
    // The bar marks where a line of the query begins, so leading spaces and empty lines can be
    // seen.
    for (const String &linija : iz.Upit)
        std::cout << "  |" << linija << "\n";

    std::cout << SekcijaParametara << ": " << iz.Parametri.size() << "\n";
    for (size_t i = 0; i < iz.Parametri.size(); ++i) {
        const TParametarIzvjestaja &p = iz.Parametri[i];
        const TParametar &par = p.Parametar;
        std::cout << "  [" << BlokParametra << i << "] Naziv=" << par.Naziv << ", Band=" << p.Band
                  << ", Tip parametra=" << par.Tip << ", Max.duzina=" << par.MaxDuzina
                  << ", Sifrarnik=" << par.Sifrarnik << ", Default=" << par.Default << ", Pitanje=" << par.Pitanje
                  << ", Ispis=" << par.Ispis << ", Labela=" << p.Labela << "\n";
        osobine(p);
    }

    // The number of bands is the constant BrojBandova, so no count is printed, unlike for the
    // lists around it.
    for (int i = 0; i < BrojBandova; ++i) {
        const TBand &b = iz.Bandovi[size_t(i)];
        std::cout << "[Band" << i << "] " << osobineBanda(b) << "\n";
        child("child", b.Child);
    }

    std::cout << "SEKCIJE_IZVJESTAJA: " << iz.Sekcije.size() << "\n";
    for (size_t i = 0; i < iz.Sekcije.size(); ++i) {
        const TSekcija &s = iz.Sekcije[i];
        std::cout << "  [Sekcija" << i << "] Naziv=" << s.Naziv
                  << ", IzazoviNovuKolonu=" << LogickaUTekst(s.IzazoviNovuKolonu)
                  << ", IzazoviNovuStranicu=" << LogickaUTekst(s.IzazoviNovuStranicu) << "\n"
                  << "    zaglavlje: " << izgled(s.Zaglavlje) << "\n";
        child("child zaglavlja", s.ChildZaglavlja);
        std::cout << "    sažetak: " << izgled(s.Sazetak) << "\n";
        child("child sažetka", s.ChildSazetka);
    }

    // The order here is the order of the output. Pointers keep the section descriptions from being
    // copied.
    for (const TSekcijaKontrola *sekcija : {&Polja, &Labele, &PosebnaPolja, &SumarnaPolja, &TekstPolja})
        kontrole(iz, *sekcija);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "Upotreba: izvcheck DATOTEKA\n";
        return 2;
    }
    try {
        // The file is read completely before ispisi starts, so a file that fails to load leaves
        // standard output empty and only the reason goes to the error stream. Status 2 is kept for
        // a wrong number of arguments.
        ispisi(argv[1], UcitajIzvjestaj(argv[1]));
    } catch (const ENeispravanIzvjestaj &e) {
        std::cerr << e.Message << "\n";
        return 1;
    }
    return 0;
}
