/*
 * Turns a report model into the lines of its file, then into bytes, and puts them on disk. A small
 * collector appends section headers and key=value lines, and helper functions feed it one part of
 * the model at a time, so the order of the calls is the order of the file. The lines are checked
 * one by one before they are joined and converted. Any refusal is raised before the target file is
 * touched.
 */
#include "reports/SnimanjeIzvjestaja.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "reports/FormatIzvjestaja.h"
#include "reports/OsobineUTekst.h"

namespace {

// Collects the file's lines. Its methods only append, and the keys they write belong to the last
// header written, so Zaglavlje has to come before the keys of its section.
class Linije {
public:
    // Gives the list itself, so that LinijeIzvjestaja can start it with the fixed heading and move
    // it out at the end.
    std::vector<String> &Sve() { return l_; }

    void Zaglavlje(const String &sekcija) { l_.push_back("[" + sekcija + "]"); }
    void Kljuc(const String &naziv, const String &vrijednost) { l_.push_back(naziv + "=" + vrijednost); }
    void Broj(const String &naziv, int vrijednost) { Kljuc(naziv, IntToStr(vrijednost)); }
    void Logicka(const String &naziv, bool vrijednost) { Kljuc(naziv, LogickaUTekst(vrijednost)); }

    // "L1=~text", "L2=~text" ...: the "~" keeps leading blanks.
    void Tekst(const String &sekcija, const std::vector<String> &tekst)
    {
        Zaglavlje(sekcija);
        // Numbered from 1, unlike the blocks of parameters, sections and controls, which start at
        // 0. The texts "select" and "  a" give "L1=~select" and "L2=~  a"; an empty list leaves
        // the header alone.
        for (size_t i = 0; i < tekst.size(); ++i)
            Kljuc("L" + IntToStr(Int64(i) + 1), "~" + tekst[i]);
    }

    // A band's look: the height under its own key ("Visina", "VisinaZag", "ChilZagVisina"),
    // then "Boja", "Font" and "Okvir" between a prefix and a suffix ("BojaZag", "ChildZagBoja").
    void Izgled(const TIzgledBanda &izgled, const String &visina, const String &prefiks, const String &sufiks)
    {
        // The height key is passed whole because it does not follow the pattern of the others.
        // "VisinaZag", "" and "Zag" give VisinaZag, BojaZag, FontZag and OkvirZag.
        Broj(visina, izgled.Visina);
        Kljuc(prefiks + "Boja" + sufiks, BojaUTekst(izgled.Boja));
        Kljuc(prefiks + "Font" + sufiks, FontUTekst(izgled.Font));
        Kljuc(prefiks + "Okvir" + sufiks, OkvirUTekst(izgled.Okvir));
    }

    // The seven lines of a child band; vrsta is "", "Zag" or "Saz".
    void Child(const TOsobineBanda &child, const String &vrsta)
    {
        const String prefiks = "Child" + vrsta;
        Kljuc(prefiks + "Naziv", child.Naziv);
        // The height key begins with "Chil", not "Child", so it cannot be built from prefiks.
        Izgled(child, "Chil" + vrsta + "Visina", prefiks, "");
        Logicka(prefiks + "IzazoviNovuStranicu", child.IzazoviNovuStranicu);
        Logicka(prefiks + "IzazoviNovuKolonu", child.IzazoviNovuKolonu);
    }

    // The yes/no line is written either way; the child's own lines follow only when there is one.
    void ChildAkoIma(const std::optional<TOsobineBanda> &child, const String &kljuc, const String &vrsta)
    {
        Logicka(kljuc, child.has_value());
        if (child)
            Child(*child, vrsta);
    }

    // The keys and their order come from the table KljuceviKontrole, shared by parameters and all
    // kinds of controls, so a key added there appears in each of their blocks.
    void Osobine(const TOsobineKontrole &osobine)
    {
        for (const TKljucKontrole &k : KljuceviKontrole)
            Kljuc(k.Naziv, k.UTekst(osobine));
    }

private:
    std::vector<String> l_;
};

void dodajParametre(Linije &l, const std::vector<TParametarIzvjestaja> &parametri)
{
    l.Zaglavlje(SekcijaParametara);
    // The count stands in a section before the blocks, which are numbered from 0: two parameters
    // give "Broj=2" and blocks ending in 0 and 1.
    l.Broj("Broj", int(parametri.size()));
    for (size_t i = 0; i < parametri.size(); ++i) {
        const TParametarIzvjestaja &p = parametri[i];
        l.Zaglavlje(BlokParametra + IntToStr(Int64(i)));
        l.Kljuc("Naziv", p.Parametar.Naziv);
        l.Kljuc("Band", p.Band);
        l.Broj("Tip parametra", p.Parametar.Tip);
        l.Broj("Max.duzina", p.Parametar.MaxDuzina);
        l.Broj("Sifrarnik", p.Parametar.Sifrarnik);
        l.Kljuc("Default", p.Parametar.Default);
        l.Kljuc("Pitanje", p.Parametar.Pitanje);
        l.Kljuc("Ispis", p.Parametar.Ispis);
        l.Kljuc("Labela", p.Labela);
        l.Osobine(p);
    }
}

void dodajBandove(Linije &l, const std::array<TBand, BrojBandova> &bandovi)
{
    // The number of bands is fixed, so no count is written. A band's type is taken from its
    // position, not from the band, so the array must keep the order of TipoviBandova.
    for (int i = 0; i < BrojBandova; ++i) {
        const TBand &b = bandovi[size_t(i)];
        l.Zaglavlje("Band" + IntToStr(i));
        l.Kljuc("Naziv", b.Naziv);
        l.Kljuc("TipBanda", TipoviBandova[i]);
        l.Izgled(b, "Visina", "", "");
        l.Logicka("IzazoviNovuStranicu", b.IzazoviNovuStranicu);
        l.Logicka("IzazoviNovuKolonu", b.IzazoviNovuKolonu);
        l.ChildAkoIma(b.Child, "ChildBand", "");
    }
}

void dodajSekcije(Linije &l, const std::vector<TSekcija> &sekcije)
{
    l.Zaglavlje("SEKCIJE_IZVJESTAJA");
    l.Broj("Broj", int(sekcije.size()));
    for (size_t i = 0; i < sekcije.size(); ++i) {
        const TSekcija &s = sekcije[i];
        l.Zaglavlje("Sekcija" + IntToStr(Int64(i)));
        l.Kljuc("Naziv", s.Naziv);
        l.Logicka("IzazoviNovuKolonu", s.IzazoviNovuKolonu);
        l.Logicka("IzazoviNovuStranicu", s.IzazoviNovuStranicu);
        // Header and summary share one block; "Zag" and "Saz" in the key names keep their lines
        // apart, those of their child bands included.
        l.Izgled(s.Zaglavlje, "VisinaZag", "", "Zag");
        l.ChildAkoIma(s.ChildZaglavlja, "ChildBandZag", "Zag");
        l.Izgled(s.Sazetak, "VisinaSaz", "", "Saz");
        l.ChildAkoIma(s.ChildSazetka, "ChildBandSaz", "Saz");
    }
}

// Serves all five kinds of controls. The description carries member pointers: one picks the kind's
// list in the report, the others the text fields that only this kind writes before the common
// properties.
void dodajKontrole(Linije &l, const TIzvjestaj &izvjestaj, const TSekcijaKontrola &sekcija)
{
    const std::vector<TKontrola> &kontrole = izvjestaj.*sekcija.Kontrole;
    l.Zaglavlje(sekcija.Naziv);
    l.Broj("Broj", int(kontrole.size()));
    for (size_t i = 0; i < kontrole.size(); ++i) {
        l.Zaglavlje(sekcija.Blok + IntToStr(Int64(i)));
        for (const TKljucTeksta &k : sekcija.Kljucevi)
            l.Kljuc(k.Naziv, kontrole[i].*k.Tekst);
        l.Osobine(kontrole[i]);
    }
}

// A line that the reader would see otherwise, or not at all, is refused.
void provjeriLiniju(const String &linija)
{
    // A line break inside a value would split it into two lines, and a character such as "ñ" has
    // no byte in code page 1250. The CR LF that ends a line is added after this check, so it is
    // not caught by it.
    for (char16_t c : linija.utf16()) {
        if (c == u'\r' || c == u'\n')
            throw Exception("Izvještaj nije snimljen: tekst \"" + linija + "\" ima prelom reda.");
        if (!InCp1250(c))
            throw Exception("Izvještaj nije snimljen: tekst \"" + linija + "\" ima znak \"" + String(1, c) +
                            "\" koji se u datoteku ne može zapisati.");
    }
}

}  // namespace

std::vector<String> LinijeIzvjestaja(const TIzvjestaj &izvjestaj)
{
    Linije l;
    // Replaces the whole list, so it has to come before any other line is added.
    l.Sve() = ZaglavljeDatoteke;
    l.Zaglavlje("IZVJESTAJ");
    l.Kljuc("Naslov", izvjestaj.Naslov);
    l.Kljuc("Papir", StranicaUTekst(izvjestaj.Stranica));
    l.Kljuc("Font", FontUTekst(izvjestaj.Font));
    l.Kljuc("Okvir", OkvirUTekst(izvjestaj.Okvir));
    l.Tekst("OPIS", izvjestaj.Opis);
    l.Tekst("Upit", izvjestaj.Upit);
    dodajParametre(l, izvjestaj.Parametri);
    dodajBandove(l, izvjestaj.Bandovi);
    dodajSekcije(l, izvjestaj.Sekcije);
    for (const TSekcijaKontrola *sekcija : {&Polja, &Labele, &PosebnaPolja, &SumarnaPolja, &TekstPolja})
        dodajKontrole(l, izvjestaj, *sekcija);
    // Sve returns a reference, so without the move the whole list would be copied.
    return std::move(l.Sve());
}

std::string BajtoviIzvjestaja(const TIzvjestaj &izvjestaj)
{
    // LinijeIzvjestaja does not limit the sections itself; the limit holds only for what passes
    // through here.
    if (izvjestaj.Sekcije.size() > size_t(NajviseSekcija))
        throw Exception("Izvještaj nije snimljen: ima više od " + IntToStr(NajviseSekcija) + " sekcija.");
    String tekst;
    for (const String &linija : LinijeIzvjestaja(izvjestaj)) {
        provjeriLiniju(linija);
        tekst += linija + "\r\n";
    }
    return ToCp1250(tekst);
}

void SnimiIzvjestaj(const String &datoteka, const TIzvjestaj &izvjestaj)
{
    // The bytes are complete before ReplaceFileContents is entered, so a refused text leaves the
    // existing file alone.
    ReplaceFileContents(datoteka, BajtoviIzvjestaja(izvjestaj));
}
