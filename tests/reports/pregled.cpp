#include "pregled.h"

namespace {

TKontrola kontrola(const char *naziv, const char *labela, const String &band, int lijevo)
{
    TKontrola k;
    k.Naziv = naziv;
    k.Labela = labela;
    k.Band = band;
    k.Lijevo = lijevo;
    k.Sirina = 150;
    k.Visina = 17;
    k.Font = {"Arial", 10, clBlack, {}};
    return k;
}

TParametarIzvjestaja parametarIzvjestaja(const char *naziv, int tip, const char *podrazumijevana, const char *ispis)
{
    TParametarIzvjestaja p;
    p.Parametar = {naziv, tip, 0, 10, podrazumijevana, "Koje ime?", ispis, podrazumijevana};
    p.Band = NaziviBandova[vbNaslov];
    p.Lijevo = 300;
    p.Vrh = 40;
    p.Sirina = 150;
    p.Visina = 17;
    return p;
}

}  // namespace

TIzvjestaj Pregled()
{
    TIzvjestaj iz;
    iz.Naslov = "Pregled po općinama";
    iz.Upit = {"SELECT", "      T.opcina AS \"OPCINA\",", "      T.ime AS \"IME\"", "FROM", "      izvtest T", "WHERE",
               "      ((:defIME) OR (T.ime = :IME))", "AND   ((:defOD) OR (T.datum >= :OD))", "ORDER BY",
               "      T.opcina, T.ime"};
    iz.Parametri = {parametarIzvjestaja("IME", tpTekst, "*", "Ime:"), parametarIzvjestaja("OD", tpDatum, "", "Od:")};
    iz.Parametri[1].Vrh = 60;
    TSekcija opcina;
    opcina.Naziv = "OPCINA";
    opcina.Zaglavlje.Visina = 24;
    opcina.Sazetak.Visina = 10;
    iz.Sekcije = {opcina};
    const String naslov = NaziviBandova[vbNaslov], detalji = NaziviBandova[vbDetalji];
    iz.TekstPolja = {kontrola("", "Pregled", naslov, 500)};
    iz.PosebnaPolja = {kontrola("ZaglavljeIzvjestaja", "", naslov, 0), kontrola("RedniBroj", "", detalji, 6),
                       kontrola("RedniBrojGrupeOPCINA", "", "OPCINA - zaglavlje", 6),
                       kontrola("BrojStranice", "", NaziviBandova[vbDnoStranice], 300)};
    iz.Polja = {kontrola("IME", "", detalji, 60), kontrola("OPCINA", "", "OPCINA - zaglavlje", 60)};
    return iz;
}

