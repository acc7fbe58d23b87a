/*
 * Builds one report in memory and handles the bytes of report files, so that tests can save a
 * report, read it back and compare. PunIzvjestaj fills the model, and KakoSeCita turns a report
 * into what reading it is expected to give. Sadrzaj and Zapisi move raw bytes, Redovi and Spoji go
 * between bytes and lines, and Red and Isjecak find and cut lines. A test can thus change one line
 * by its index and write the file back.
 */
#include "izvfixture.h"

#include "platform/core/codepage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Each control gets the same top 2, width 64 and height 17. PunIzvjestaj sets other properties
// afterwards by index, so the order of its lists matters.
TKontrola kontrola(String naziv, String labela, String izraz, String band, int lijevo)
{
    TKontrola k;
    k.Naziv = std::move(naziv);
    k.Labela = std::move(labela);
    k.Izraz = std::move(izraz);
    k.Band = std::move(band);
    k.Lijevo = lijevo;
    k.Vrh = 2;
    k.Sirina = 64;
    k.Visina = 17;
    return k;
}

TOsobineBanda child(String naziv, int visina)
{
    TOsobineBanda c;
    c.Naziv = std::move(naziv);
    c.Visina = visina;
    c.Boja = clSilver;
    c.Font = {"Courier New", 9, clMaroon, {fsUnderline}};
    return c;
}

}  // namespace

TIzvjestaj PunIzvjestaj()
{
    TIzvjestaj iz;
    iz.Naslov = "Pregled uplata po općinama = sažetak";
    // Paper, orientation, the four margins, then 2 columns. The 7.5 gives the file a margin with a
    // decimal part, which izvcheck prints as 7,5.
    iz.Stranica = {PapirA4, TOrijentacijaStranice::poLandscape, 10, 12, 7.5, 5, 2};
    iz.Font = {"Arial", 10, clWindowText, {fsBold}};
    iz.Okvir.Dno = true;
    iz.Opis = {"Uplate doprinosa", "  po općinama i kantonima"};
    iz.Upit = {"SELECT",
               "      O.OPC_NAZIV AS \"Općina\",",
               "      SUM(U.IZNOS) AS \"Iznos\"",
               "FROM",
               "      OPCINE O, UPLATE U",
               "WHERE",
               "      (:defDATOD OR U.DATUM >= :DATOD)",
               "~ ne briše se",
               "",
               "ORDER BY",
               "      \"Općina\" ASC"};

    TParametarIzvjestaja p;
    p.Parametar = {"DATOD", tpDatum, 0, 10, "01.01.2001", "Od kojeg datuma?", "Od:", "01.01.2001"};
    p.Band = NaziviBandova[vbNaslov];
    p.Labela = "Od: DATOD";
    p.Lijevo = 30;
    p.Vrh = 40;
    p.Font = {"Arial", 8, clBlack, {}};
    iz.Parametri = {p};

    iz.Bandovi[vbZaglavljeStranice].Okvir = {psDashDotDot, clNavy, false, true, false, false, 2};
    iz.Bandovi[vbNaslov].Child = child(NaziviBandova[vbNaslov] + " CHILD", 20);
    // The child's page and column flags do not survive reading: KakoSeCita clears them in the
    // expected report, so a comparison with it would notice a reader that kept them.
    iz.Bandovi[vbNaslov].Child->IzazoviNovuStranicu = true;
    iz.Bandovi[vbDetalji].IzazoviNovuKolonu = true;
    iz.Bandovi[vbDnoStranice].Boja = RGB(0xF4, 0xF5, 0xC2);

    TSekcija opcina;
    opcina.Naziv = "Općina";
    opcina.IzazoviNovuStranicu = true;
    opcina.Zaglavlje = {32, clWhite, {"Arial", 10, clBlack, {fsItalic}}, {}};
    opcina.ChildZaglavlja = child("Općina - zaglavlje CHILD", 12);
    opcina.Sazetak = {32, clAqua, {"Arial", 8, clBlack, {}}, {}};
    opcina.ChildSazetka = child("Općina - sažetak CHILD", 14);
    opcina.ChildSazetka->IzazoviNovuKolonu = true;
    TSekcija kanton;
    kanton.Naziv = "Kanton";
    kanton.IzazoviNovuKolonu = true;
    kanton.Zaglavlje.Visina = 32;
    kanton.Sazetak.Visina = 32;
    iz.Sekcije = {opcina, kanton};

    const String detalji = NaziviBandova[vbDetalji];
    iz.Polja = {kontrola("Općina", "", "", detalji, 30), kontrola("Iznos", "", "", detalji, 100)};
    iz.Polja[1].Poravnanje = taRightJustify;
    iz.Labele = {kontrola("Općina", "Općina", "", NaziviBandova[vbZaglavljeKolona], 30),
                 kontrola("Iznos", "Iznos (KM)", "", NaziviBandova[vbZaglavljeKolona], 100)};
    iz.Labele[1].Okvir.Dno = true;
    iz.PosebnaPolja = {kontrola("RedniBroj", "", "", detalji, 6),
                       kontrola("BrojStranice", "", "", NaziviBandova[vbDnoStranice], 0),
                       kontrola("RedniBrojGrupeOpćina", "", "", "Općina - zaglavlje", 6)};
    iz.PosebnaPolja[1].PoravnajPremaStranici = true;
    iz.PosebnaPolja[1].Boja = clBlack;
    iz.PosebnaPolja[1].Font = {"Arial", 7, clWhite, {fsBold, fsItalic}};
    iz.SumarnaPolja = {kontrola("Iznos", "", "FORMATNUMERIC('#,0.00', SUM(Iznos))", NaziviBandova[vbSazetak], 100)};
    iz.TekstPolja = {kontrola("", "Pregled uplata", "", NaziviBandova[vbNaslov], 0),
                     kontrola("", "-  -", "", NaziviBandova[vbZaglavljeStranice], 0)};
    iz.TekstPolja[0].AutoSize = true;
    iz.TekstPolja[0].Transparent = true;
    iz.TekstPolja[1].Vidljivo = false;
    iz.TekstPolja[1].Font = {"Arial", 8, clGreen, {fsItalic}};
    return iz;
}

TIzvjestaj KakoSeCita(TIzvjestaj iz)
{
    iz.Opis.clear();
    // A band or section without a child holds an empty optional, which stays empty and is not
    // given a child.
    auto bezZastavica = [](std::optional<TOsobineBanda> &c) {
        if (c)
            c->IzazoviNovuStranicu = c->IzazoviNovuKolonu = false;
    };
    for (TBand &b : iz.Bandovi)
        bezZastavica(b.Child);
    for (TSekcija &s : iz.Sekcije) {
        bezZastavica(s.ChildZaglavlja);
        bezZastavica(s.ChildSazetka);
    }
    return iz;
}

std::string Cp(const char *tekst) { return ToCp1250(tekst); }

std::string Sadrzaj(const String &datoteka)
{
    // Binary mode keeps CR LF as it stands, which Redovi depends on. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(datoteka.toUtf8(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Zapisi(const String &datoteka, const std::string &bajtovi)
{
    // Replaces any former content. The temporary stream is closed, and so flushed, at the end of
    // the statement.
    std::ofstream(datoteka.toUtf8(), std::ios::binary) << bajtovi;
}

// Only text ended by CR LF counts as a line: "a\r\nb" gives just "a", and an empty line gives an
// empty string. Spoji ends each line with CR LF, so it restores the bytes when their last line was
// ended too.
std::vector<std::string> Redovi(const std::string &bajtovi)
{
    std::vector<std::string> redovi;
    for (size_t od = 0, kraj; (kraj = bajtovi.find("\r\n", od)) != std::string::npos; od = kraj + 2)
        redovi.push_back(bajtovi.substr(od, kraj - od));
    return redovi;
}

std::string Spoji(const std::vector<std::string> &redovi)
{
    std::string bajtovi;
    for (const std::string &red : redovi)
        bajtovi += red + "\r\n";
    return bajtovi;
}

std::vector<std::string> Isjecak(const std::vector<std::string> &redovi, int od, size_t n)
{
    const size_t pocetak = std::min(size_t(std::max(od, 0)), redovi.size());
    return {redovi.begin() + long(pocetak), redovi.begin() + long(std::min(pocetak + n, redovi.size()))};
}

int Red(const std::vector<std::string> &redovi, const std::string &red)
{
    for (size_t i = 0; i < redovi.size(); ++i)
        if (redovi[i] == red)
            return int(i);
    return -1;
}
